#include <gtest/gtest.h>

#include <filesystem>

#include "story/StoryText.h"
#include "support/EngineFixture.h"
#include "support/Program.h"

namespace {
class StoryFiles : public ::testing::Test {
protected:
    void SetUp() override {
        folder = makeTempFolder();
        for (const char* f : {"opening", "story00", "story01", "story02", "story03", "story04"})
            writeFile(folder + "/" + f + ".txt", "# lines\n1 First line.\n");
    }
    void TearDown() override {
        std::filesystem::remove_all(folder);
        std::string error;
        StoryText::load(std::string(VELMORA_SOURCE_DIR) + "/content/story", error);
    }
    std::string folder;
};
}  // namespace

TEST_F(StoryFiles, LinesAreFoundByFileAndKey) {
    writeFile(folder + "/story01.txt", "3 Sakurako) Hello.\nprologue Two\\nlines\n");
    std::string error;
    ASSERT_TRUE(StoryText::load(folder, error)) << error;
    EXPECT_EQ(StoryText::line("story01", 3), "Sakurako) Hello.");
    EXPECT_EQ(StoryText::line("story01", "prologue"), "Two\nlines");
    EXPECT_EQ(StoryText::line("story00", 1), "First line.");
    EXPECT_EQ(StoryText::line("story00", 2), "");
    EXPECT_FALSE(StoryText::has("story09", "1"));
}

TEST_F(StoryFiles, ADamagedFileIsRejectedWithWhereAndWhat) {
    const std::pair<std::string, std::string> cases[] = {
        {"1 a\n1 b\n", "story02.txt:2: key 1 appears twice"},
        {"1\n", "story02.txt:1: expected \"KEY TEXT\""},
        {"1 bad \\q\n", "story02.txt:1: bad escape in 1"},
    };
    for (const auto& [text, message] : cases) {
        writeFile(folder + "/story02.txt", text);
        std::string error;
        EXPECT_FALSE(StoryText::load(folder, error));
        EXPECT_NE(error.find(message), std::string::npos) << error;
    }
    writeFile(folder + "/story02.txt", "1 fine\n");
    std::filesystem::remove(folder + "/story04.txt");
    std::string error;
    EXPECT_FALSE(StoryText::load(folder, error));
    EXPECT_NE(error.find("story04.txt: cannot be read"), std::string::npos) << error;
}
