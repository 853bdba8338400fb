#include <set>
#include <string>
#include <vector>

#include "story/StoryLineChecks.h"
#include "story/StoryText.h"

// The opening's texts: the prologue that scrolls up through a 610-unit column
// at 44 units a letter and fades after 22 s, and the centred lines that the
// opening's timed steps put on the white layer.
namespace {

const char* const kFile = "opening";

std::vector<std::string> split(const std::string& text, const std::string& by) {
    std::vector<std::string> parts;
    size_t from = 0;
    for (size_t at; (at = text.find(by, from)) != std::string::npos; from = at + by.size())
        parts.push_back(text.substr(from, at - from));
    parts.push_back(text.substr(from));
    return parts;
}

bool plainAscii(const std::string& text) {
    for (char c : text)
        if ((c < 0x20 || c > 0x7e) && c != '\n') return false;
    return true;
}

bool trimmed(const std::string& text) {
    return !text.empty() && text.front() != ' ' && text.back() != ' ' && text.find('\n') == std::string::npos;
}

class OpeningLines : public StoryLines {
protected:
    static std::string text(const char* key) { return StoryText::line(kFile, key); }
};

}  // namespace

TEST_F(OpeningLines, TheFileHoldsThePrologueAndTheFiveCentredLinesOnly) {
    const std::set<std::string> expected = {"prologue", "3", "6", "7", "8", "9"};
    const std::vector<std::string> keys = keysOf(kFile);
    EXPECT_EQ(std::set<std::string>(keys.begin(), keys.end()), expected);
    for (const std::string& key : expected) EXPECT_TRUE(plainAscii(StoryText::line(kFile, key))) << key;
}

// Short paragraphs, one blank line apart: enough to scroll through the 32 s
// of the animation, few enough that the last one is on screen, and readable,
// before the fade.
TEST_F(OpeningLines, ThePrologueIsShortParagraphsSeparatedByBlankLines) {
    const std::string prologue = text("prologue");
    EXPECT_EQ(prologue.find("\n\n\n"), std::string::npos) << "one blank line between paragraphs";
    const std::vector<std::string> paragraphs = split(prologue, "\n\n");
    EXPECT_GE(paragraphs.size(), 10u);
    EXPECT_LE(paragraphs.size(), 18u);
    const size_t lettersPerRow = 610 / 22;  // the font's letters average 22 units at 44
    size_t rows = paragraphs.size() - 1;    // the blank lines
    for (const std::string& paragraph : paragraphs) {
        EXPECT_TRUE(trimmed(paragraph)) << "[" << paragraph << "]";
        EXPECT_LE(paragraph.size(), 2 * lettersPerRow) << "no more than two rows: " << paragraph;
        rows += (paragraph.size() + lettersPerRow - 1) / lettersPerRow;
    }
    EXPECT_GE(rows, 16u) << "too short to fill the scroll";
    EXPECT_LE(rows, 26u) << "the last rows would only come up after the fade";
}

TEST_F(OpeningLines, TheCentredLinesHaveTheirShape) {
    // Step 3: "...What is this?", two blank lines, then what lies in her room.
    const std::vector<std::string> found = split(text("3"), "\n\n\n");
    ASSERT_EQ(found.size(), 2u) << text("3");
    EXPECT_EQ(found[0], "...What is this?");
    EXPECT_TRUE(trimmed(found[1])) << found[1];
    EXPECT_NE(found[1].find("paper"), std::string::npos) << found[1];

    EXPECT_EQ(text("6"), "To: My Brother?");

    // Steps 7 and 9: two lines; step 8: one question.
    const std::vector<std::string> coded = split(text("7"), "\n");
    ASSERT_EQ(coded.size(), 2u) << text("7");
    EXPECT_EQ(coded[0], "What is this...");
    EXPECT_TRUE(trimmed(coded[1])) << coded[1];

    const std::string message = text("8");
    EXPECT_TRUE(trimmed(message)) << message;
    EXPECT_EQ(message.back(), '?');

    const std::vector<std::string> riddles = split(text("9"), "\n");
    ASSERT_EQ(riddles.size(), 2u) << text("9");
    EXPECT_EQ(riddles[0], "If I can solve the riddles,");
    EXPECT_TRUE(trimmed(riddles[1])) << riddles[1];
}
