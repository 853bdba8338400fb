/*
 * Checks the two text parsers that steer a run: the input script and the launch options. Good
 * input is parsed once and its fields compared; bad input comes from tables, and each entry must
 * be refused with an error message. Script errors also have to start with the number of the
 * offending line.
 */
#include "engine/platform/Script.h"

#include <gtest/gtest.h>

#include "engine/platform/Options.h"

using engine::ScriptCommand;

TEST(Script, ParsesEveryCommand) {
    std::vector<ScriptCommand> commands;
    std::string error;
    ASSERT_TRUE(
        engine::parseScript("# a comment\nwait 1.5\ntap 320 600\ndrag 1 2 3 4 0.5\ndown 1 2\nmove 3 4\n"
                            "up 5 6\ntype watch\\t\\n\nkey back\nads inst off\nshot out.png\nquit\n"
                            "key ctrl+v\nwheel 320 600 -1.5\n",
                            commands, error))
        << error;
    // Fourteen lines less the comment make 13 commands. The assertion stops the test here on a
    // wrong count, before the indexing below could run past the end.
    ASSERT_EQ(commands.size(), 13u);
    EXPECT_EQ(commands[0].seconds, 1.5f);
    EXPECT_EQ(commands[1].op, ScriptCommand::Op::Tap);
    // The script itself holds a backslash followed by a letter; the parser turns these pairs into
    // a real tab and line break.
    EXPECT_EQ(commands[6].text, "watch\t\n");
    EXPECT_EQ(commands[6].line, 8);
    EXPECT_FALSE(commands[8].on);
    EXPECT_EQ(commands[11].op, ScriptCommand::Op::Key);
    EXPECT_EQ(commands[11].text, "ctrl+v");
    EXPECT_EQ(commands[12].op, ScriptCommand::Op::Wheel);
    // A wheel command keeps its scroll amount in y2, and the amount may be negative, unlike the
    // seconds of a wait.
    EXPECT_EQ(commands[12].y2, -1.5f);
}

TEST(Script, ABadLineIsNamedByItsNumber) {
    // The table covers missing arguments, unknown words and keys, a wrong image extension, a bad
    // escape, and numbers in forms the parser refuses, such as hex, a leading plus or infinity.
    const std::pair<const char*, const char*> cases[] = {
        {"wait\n", "line 1:"},         {"tap 1\n", "line 1:"},          {"wait 1\njump 3\n", "line 2:"},
        {"shot out.jpg\n", "line 1:"}, {"ads inst maybe\n", "line 1:"}, {"key f13\n", "line 1:"},
        {"type bad\\q\n", "line 1:"},  {"wait -1\n", "line 1:"},        {"wait 0x1\n", "line 1:"},
        {"wheel 1 2\n", "line 1:"},    {"wait inf\n", "line 1:"},       {"tap +3 4\n", "line 1:"},
        {"tap 1e9 4\n", "line 1:"},
    };
    for (const auto& [source, expected] : cases) {
        std::vector<ScriptCommand> commands;
        std::string error;
        EXPECT_FALSE(engine::parseScript(source, commands, error)) << source;
        // Searching backwards from position 0 can match only at the start, so this tests for a
        // prefix.
        EXPECT_EQ(error.rfind(expected, 0), 0u) << source << " -> " << error;
    }
}

TEST(Options, BadValuesAreRefused) {
    // Values must match in full: spaces, signs and hex are refused rather than skipped. The last
    // entries are a setting with no name, an unknown option and an option lacking its value.
    const std::vector<std::vector<std::string>> bad = {{"--frame", "1080"},
                                                       {"--frame", "0x10"},
                                                       {"--frame", " 1080x1920"},
                                                       {"--frame", "+1080x+1920"},
                                                       {"--frame", "1080x1920 "},
                                                       {"--window-scale", "x"},
                                                       {"--window-scale", "0x1"},
                                                       {"--window-scale", " 1"},
                                                       {"--set", "=1"},
                                                       {"--nope"},
                                                       {"--script"}};
    for (const auto& args : bad) {
        engine::LaunchOptions options;
        std::string error;
        EXPECT_EQ(engine::parseOptions(args, {}, options, error), engine::ParseOutcome::Error) << args[0];
        EXPECT_FALSE(error.empty());
    }
    engine::LaunchOptions options;
    std::string error;
    ASSERT_EQ(engine::parseOptions({"--frame", "768x1024", "--headless", "--set", "a=1"}, {}, options, error),
              engine::ParseOutcome::Run);
    EXPECT_EQ(options.frameWidth, 768);
    EXPECT_EQ(options.frameHeight, 1024);
    EXPECT_TRUE(options.headless);
    EXPECT_EQ(options.sets.size(), 1u);
}
