/*
 * Starts the program as a player would and checks what it does on the first and later launches,
 * what it stores, and which options it refuses. The runs of one test share a save folder, so the
 * order of the play() calls matters: the first uses up the first launch for those after it.
 * Results are read from the exit status, the trace and the dumped store.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "support/EngineFixture.h"
#include "support/Program.h"
#include "support/ProgramRunFixture.h"

namespace {
class Launch : public ProgramRunFixture {
protected:
    void SetUp() override {
        ProgramRunFixture::SetUp();
        writeFile(script, "wait 0.1\nquit\n");
    }
    ProgramResult play() {
        return runProgram({"--headless", "--save-dir", save, "--script", script, "--trace", trace});
    }
};

// Gives a character offset, not a line number. A missing text gives npos, the largest value, so an
// order check with EXPECT_LT needs its right-hand text proved present first.
size_t lineOf(const std::string& text, const std::string& what) { return text.find(what); }
}  // namespace

TEST_F(Launch, TheFirstLaunchPlaysTheOpeningAndLaterOnesOpenTheMemoBoard) {
    ASSERT_EQ(play().status, 0);
    std::string first = readFile(trace);
    ASSERT_NE(lineOf(first, "ad-init"), std::string::npos);
    ASSERT_NE(lineOf(first, "scene-run StoryOpenScene"), std::string::npos);
    EXPECT_LT(lineOf(first, "ad-init"), lineOf(first, "scene-run"));
    EXPECT_LT(lineOf(first, "store-set appFirstLaunch false"), lineOf(first, "scene-run"));

    ASSERT_EQ(play().status, 0);
    const std::string second = readFile(trace);
    EXPECT_NE(lineOf(second, "scene-run SelectScene"), std::string::npos);
    // Holds only if a run replaces the trace: the first one had store-set lines and is not deleted
    // in between.
    EXPECT_EQ(lineOf(second, "store-set"), std::string::npos);  // nothing initialised again
}

TEST_F(Launch, TheFirstLaunchWritesTheProgressKeysOfEveryRiddle) {
    ASSERT_EQ(play().status, 0);
    const ProgramResult dump = runProgram({"--save-dir", save, "--dump-save"});
    ASSERT_EQ(dump.status, 0);
    EXPECT_NE(dump.output.find("appFirstLaunch=false\n"), std::string::npos);
    EXPECT_NE(dump.output.find("appVersion=0\n"), std::string::npos);
    // Riddles run from 0 to 98, three keys each, 297 in all. The = after the number keeps
    // quizSolved1 from matching quizSolved10.
    for (int n = 0; n < 99; ++n)
        for (const char* prefix : {"quizSolved", "normalHint", "ultiHint"})
            EXPECT_NE(dump.output.find(prefix + std::to_string(n) + "=false\n"), std::string::npos) << prefix << n;
    EXPECT_EQ(dump.output.find("quizSolved99="), std::string::npos);
    EXPECT_EQ(dump.output.find("unlockBlockNum="), std::string::npos);
}

TEST_F(Launch, SetWritesTypedValuesBeforeTheStart) {
    ASSERT_EQ(play().status, 0);
    EXPECT_EQ(runProgram({"--save-dir", save, "--set", "unlockBlockNum=3", "--dump-save"}).status, 0);
    // A second run without --set shows that the value was saved and not just used for one run.
    EXPECT_NE(runProgram({"--save-dir", save, "--dump-save"}).output.find("unlockBlockNum=3\n"), std::string::npos);
    // A number is refused here because the key holds true or false.
    EXPECT_EQ(runProgram({"--save-dir", save, "--set", "appFirstLaunch=7", "--dump-save"}).status, 2);
}

TEST_F(Launch, BadOptionsAndBadScriptLinesStopWithStatusTwo) {
    EXPECT_EQ(runProgram({"--frame", "big"}).status, 2);
    EXPECT_EQ(runProgram({"--unknown"}).status, 2);
    writeFile(script, "wait 0.1\ntap here\n");
    EXPECT_EQ(play().status, 2);
    EXPECT_EQ(runProgram({"--help"}).status, 0);
}
