/*
 * Checks how story files are loaded and that the table of required keys agrees with the chapter
 * scripts. completeFile builds a valid file from the spokenLines table; the loading tests write
 * such files to a temporary folder, damage one and look for the error naming the place. One test
 * does the same to the whole program and expects it to stop. The last one plays the chapters and
 * compares the steps that showed a line with the table, so the files are checked against what the
 * scripts really use.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "story/SpokenLines.h"
#include "story/StoryTesting.h"
#include "story/StoryText.h"
#include "story/chapters/Story00Scene.h"
#include "story/chapters/Story01Scene.h"
#include "story/chapters/Story02Scene.h"
#include "story/chapters/Story03Scene.h"
#include "story/chapters/Story04Scene.h"
#include "support/EngineFixture.h"
#include "support/Program.h"

namespace {
// A story file with a line "Line KEY." for every key its script reads.
std::string completeFile(const std::string& file) {
    for (const SpokenLines& lines : spokenLines()) {
        if (lines.file != file) continue;
        std::string text = "# lines\n";
        for (const std::string& key : lines.keys) text += key + " Line " + key + ".\n";
        return text;
    }
    return "";
}

class StoryFiles : public ::testing::Test {
protected:
    void SetUp() override {
        folder = makeTempFolder();
        for (const SpokenLines& lines : spokenLines())
            writeFile(folder + "/" + lines.file + ".txt", completeFile(lines.file));
    }
    // The loaded lines outlive the fixture, so the project's own files are loaded again; otherwise
    // a later test in the same process would read the made-up ones.
    void TearDown() override {
        std::filesystem::remove_all(folder);
        std::string error;
        StoryText::load(std::string(VELMORA_SOURCE_DIR) + "/content/story", error);
    }
    std::string folder;
};
}  // namespace

TEST_F(StoryFiles, LinesAreFoundByFileAndKey) {
    std::string story01 = completeFile("story01");
    story01.replace(story01.find("3 Line 3."), 9, "3 Sakurako) Hello.\nnote Two\\nlines");
    writeFile(folder + "/story01.txt", story01);
    std::string error;
    ASSERT_TRUE(StoryText::load(folder, error)) << error;
    EXPECT_EQ(StoryText::line("story01", 3), "Sakurako) Hello.");
    EXPECT_EQ(StoryText::line("story01", "note"), "Two\nlines");
    EXPECT_EQ(StoryText::line("story00", 1), "Line 1.");
    EXPECT_EQ(StoryText::line("story00", 4), "");  // a step that shows no line
    EXPECT_FALSE(StoryText::has("story09", "1"));
}

TEST_F(StoryFiles, ADamagedFileIsRejectedWithWhereAndWhat) {
    const std::string whole = completeFile("story02");
    std::string withoutStep10 = whole;
    withoutStep10.erase(withoutStep10.find("10 Line 10.\n"), 12);
    const std::pair<std::string, std::string> cases[] = {
        {"1 a\n1 b\n", "story02.txt:2: key 1 appears twice"},
        {"1\n", "story02.txt:1: expected \"KEY TEXT\""},
        {"1 bad \\q\n", "story02.txt:1: bad escape in 1"},
        {"", "story02.txt: is empty"},
        {whole.substr(0, whole.size() - 5), "story02.txt:45: ends inside a line (is the file cut short?)"},
        {whole.substr(0, whole.find("20 ")), "story02.txt: has no line for step 20"},
        {withoutStep10, "story02.txt: has no line for step 10 (its script shows one there)"},
        {whole + "47 caf\xC3\n", "story02.txt:46: is not valid UTF-8"},
    };
    for (const auto& [text, message] : cases) {
        writeFile(folder + "/story02.txt", text);
        std::string error;
        EXPECT_FALSE(StoryText::load(folder, error)) << message;
        EXPECT_NE(error.find(message), std::string::npos) << message << " -> " << error;
    }
    // Story02 is made whole again so that the remaining errors can come from story04 alone.
    writeFile(folder + "/story02.txt", whole);
    std::filesystem::remove(folder + "/story04.txt");
    std::string error;
    EXPECT_FALSE(StoryText::load(folder, error));
    EXPECT_NE(error.find("story04.txt: cannot be read: does not exist"), std::string::npos) << error;
    // A folder with the file's name exists but cannot be read as text, and must give a different
    // message from a missing file.
    std::filesystem::create_directory(folder + "/story04.txt");
    EXPECT_FALSE(StoryText::load(folder, error));
    EXPECT_NE(error.find("story04.txt: cannot be read: is a folder, not a file"), std::string::npos) << error;
}

TEST(StoryContent, TheGameRefusesToStartOnAStoryFileMissingALine) {
    const std::string folder = makeTempFolder();
    std::filesystem::create_directories(folder + "/content/story");
    // A real folder (a link would lead "assets/.." back to the project).
    std::filesystem::create_directories(folder + "/assets");
    // The large assets are linked instead of copied. The content folder holds real files, since
    // one of them is about to be damaged.
    for (const char* part : {"images", "audio", "fonts", "manifest.txt"})
        std::filesystem::create_symlink(std::string(VELMORA_SOURCE_DIR) + "/assets/" + part,
                                        folder + "/assets/" + part);
    std::filesystem::copy_file(std::string(VELMORA_SOURCE_DIR) + "/content/riddles.txt",
                               folder + "/content/riddles.txt");
    for (const SpokenLines& lines : spokenLines())
        writeFile(folder + "/content/story/" + lines.file + ".txt", completeFile(lines.file));
    std::string text = completeFile("story03");
    // Everything else is complete, so the missing step 33 is the one reason left for the program
    // to stop.
    text.erase(text.find("33 Line 33.\n"), 12);
    writeFile(folder + "/content/story/story03.txt", text);
    const ProgramResult result =
        runProgram({"--assets", folder + "/assets", "--headless", "--save-dir", folder + "/save"}, true);
    EXPECT_EQ(result.status, 1);
    EXPECT_NE(result.output.find("story03.txt: has no line for step 33"), std::string::npos) << result.output;
    // The program must give up before it writes any settings to the save folder.
    EXPECT_FALSE(std::filesystem::exists(folder + "/save/settings.txt"));
    std::filesystem::remove_all(folder);
}

namespace {
// Plays a chapter through with a line for every step, and gives the steps
// that showed their own line.
class ScriptLines : public StoryFixture {
protected:
    // Plays like Chapters::playThrough but keeps only the steps whose own line reached nobelText.
    // The end is again a new cover without a lock.
    template <class Story>
    std::vector<std::string> stepsShowingALine() {
        stop();
        startGame(1080, 1920);
        setUnlock(4);
        auto* story = play<Story>();
        // Kept as numbers so that the keys come out in step order; as strings, "10" would sort
        // before "2".
        std::set<int> shown;
        auto note = [&] {
            if (story->nobelText == madeUpLine(story->storyStep)) shown.insert(story->storyStep);
        };
        note();
        for (int guard = 0; guard < 400; ++guard) {
            engine::Node* cover = story->clearBlackLayer;
            const int step = story->storyStep;
            story->onTouchBegan(nullptr, nullptr);
            if (story->storyStep == step) continue;                             // completed a typing line
            if (story->clearBlackLayer != cover && !story->isAnimating) break;  // the end
            // Noted before and after the wait, because a locking step can show a line itself and
            // the end of its animation plays a further step that no touch announces.
            note();
            while (story->isAnimating) frames(1);
            note();
        }
        std::vector<std::string> keys;
        for (int step : shown) keys.push_back(std::to_string(step));
        return keys;
    }
};
}  // namespace

// The table the files are checked against is the scripts' own.
TEST_F(ScriptLines, EveryChapterShowsALineOnExactlyTheStepsItsFileMustHold) {
    const std::vector<std::vector<std::string>> played = {
        stepsShowingALine<Story00Scene>(), stepsShowingALine<Story01Scene>(), stepsShowingALine<Story02Scene>(),
        stepsShowingALine<Story03Scene>(), stepsShowingALine<Story04Scene>()};
    for (size_t chapter = 0; chapter < played.size(); ++chapter) {
        // The table's first entry is not one of these five chapters, hence the offset of one. The
        // name check below fails if the entries ever move.
        const SpokenLines& lines = spokenLines()[chapter + 1];
        EXPECT_EQ(lines.file, "story0" + std::to_string(chapter));
        EXPECT_EQ(played[chapter], lines.keys) << lines.file;
    }
}
