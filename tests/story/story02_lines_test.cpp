#include <gtest/gtest.h>

#include <cctype>
#include <regex>
#include <set>
#include <string>

#include "story/StoryText.h"

// Chapter 3 (STUDY ABROAD): every step's line as the chapter script plays it. The
// script passes each line's red range straight to the text window, so a line
// that is a letter too long or starts with other words shifts the clue off
// its word; a tag in the wrong place lights the wrong friend.
namespace {

enum class Kind { N, Q, M, D, Sa, Na, Mo, Fu };

struct Row {
    int step;
    Kind kind;
    size_t chars;
    const char* opening;  // first words after the tag, day or opening quote
    size_t redStart;
    size_t redCount;
};

const char* const kFile = "story02";
const int kEndStep = 47;  // the end check: no line from here on

const Row kRows[] = {
    {1, Kind::N, 21, "Alright, I solved", 0, 0},
    {2, Kind::N, 24, "The next message", 0, 0},
    {3, Kind::M, 12, "STUDY ABROAD", 0, 0},
    {4, Kind::N, 13, "Study abroad?", 0, 12},
    {5, Kind::N, 60, "Speaking of which,", 0, 0},
    {6, Kind::N, 123, "Her grades were", 64, 58},
    {7, Kind::N, 44, "Everyone should know", 0, 0},
    {8, Kind::N, 9, "I'll ask.", 0, 0},
    {10, Kind::Q, 73, "Everyone, you knew", 0, 0},
    {11, Kind::Q, 74, "Do you know", 0, 0},
    {12, Kind::Mo, 62, "Aoi... She had", 0, 0},
    {13, Kind::Mo, 88, "She had the", 16, 27},
    {14, Kind::Na, 24, "Study abroad...", 0, 0},
    {15, Kind::Na, 83, "That's right, Sakurako,", 33, 38},
    {16, Kind::Na, 35, "You're also really", 0, 0},
    {17, Kind::Na, 93, "And you definitely", 48, 34},
    {18, Kind::Sa, 28, "...That's right...", 0, 0},
    {19, Kind::Sa, 83, "But I was", 0, 0},
    {20, Kind::Fu, 11, "...", 0, 0},
    {21, Kind::Fu, 94, "But... if Aoi", 35, 39},
    {22, Kind::Sa, 64, "Wh-who cares! So", 0, 0},
    {23, Kind::Sa, 54, "Fubuki, can you", 0, 0},
    {24, Kind::Fu, 14, "Hmm...", 0, 0},
    {25, Kind::Na, 61, "Fubuki, what are", 0, 0},
    {26, Kind::Fu, 30, "...Not particularly...", 0, 0},
    {27, Kind::Sa, 69, "You're horrible! There's", 0, 0},
    {28, Kind::Fu, 32, "I said not", 0, 0},
    {29, Kind::N, 113, "Throughout everyone's argument,", 0, 0},
    {30, Kind::N, 89, "And then with", 72, 16},
    {32, Kind::N, 12, "What's this?", 0, 0},
    {33, Kind::N, 41, "I saw Aoi", 6, 25},
    {34, Kind::N, 30, "Aoi and Sakurako", 0, 0},
    {35, Kind::N, 81, "Surely not... Did", 66, 12},
    {36, Kind::N, 82, "It's certainly even", 0, 0},
    {37, Kind::N, 45, "If that's the", 0, 0},
    {38, Kind::N, 3, "...", 0, 0},
    {39, Kind::N, 3, "...", 0, 0},
    {40, Kind::N, 107, "Everyone fell silent,", 0, 0},
    {41, Kind::N, 20, "Just as I", 0, 0},
    {42, Kind::N, 41, "Things were going", 0, 0},
    {43, Kind::N, 49, "The conversation provided", 26, 8},
    {44, Kind::N, 53, "Perhaps I found", 0, 0},
    {45, Kind::N, 49, "When the answer", 0, 0},
    {46, Kind::N, 27, "That trick will", 5, 5},
};

const char* const kTags[] = {"Sakurako)", "Natsumi)", "Momiji)", "Fubuki)"};

const char* tagOf(Kind kind) {
    switch (kind) {
    case Kind::Sa: return kTags[0];
    case Kind::Na: return kTags[1];
    case Kind::Mo: return kTags[2];
    case Kind::Fu: return kTags[3];
    default: return nullptr;
    }
}

bool startsWith(const std::string& text, const std::string& head) { return text.compare(0, head.size(), head) == 0; }

const std::regex& dayPrefix() {
    static const std::regex day(R"(^(\d+ days? ago|Yesterday|Today)\) )");
    return day;
}

// Where the line's own words begin, after its kind's prefix; npos when the
// line does not have its kind's form.
size_t bodyStart(const Row& row, const std::string& line) {
    if (const char* tag = tagOf(row.kind))
        return startsWith(line, std::string(tag) + " ") ? std::string(tag).size() + 1 : std::string::npos;
    std::smatch day;
    const bool dayed = std::regex_search(line, day, dayPrefix());
    switch (row.kind) {
    case Kind::Q:
        return line.size() >= 2 && line.front() == '"' && line.back() == '"' ? 1 : std::string::npos;
    case Kind::D:
        return dayed ? static_cast<size_t>(day.length(0)) : std::string::npos;
    case Kind::M:
        for (char c : line)
            if (std::islower(static_cast<unsigned char>(c))) return std::string::npos;
        return 0;
    default:  // narration: no quote, no day, no tag of its own
        return !dayed && !startsWith(line, "\"") ? 0 : std::string::npos;
    }
}

bool wordChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '\'' || c == '-'; }

class Story02Lines : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(StoryText::load(std::string(VELMORA_SOURCE_DIR) + "/content/story", error)) << error;
    }
    static std::string lineOf(const Row& row) { return StoryText::line(kFile, row.step); }
};

}  // namespace

TEST_F(Story02Lines, EveryScriptedStepHasALineAndNoOtherStepDoes) {
    std::set<int> scripted;
    for (const Row& row : kRows) {
        scripted.insert(row.step);
        EXPECT_TRUE(StoryText::has(kFile, std::to_string(row.step))) << "step " << row.step << " has no line";
    }
    for (int step = 0; step <= 999; ++step) {
        if (!scripted.count(step)) {
            EXPECT_FALSE(StoryText::has(kFile, std::to_string(step))) << "step " << step << " should have no line";
        }
    }
    EXPECT_FALSE(StoryText::has(kFile, std::to_string(kEndStep)));
}

TEST_F(Story02Lines, LinesHaveTheirLengthInPlainAsciiOnOneTextLine) {
    for (const Row& row : kRows) {
        const std::string line = lineOf(row);
        EXPECT_EQ(line.size(), row.chars) << "step " << row.step << ": " << line;
        for (char c : line)
            EXPECT_TRUE(c >= 0x20 && c <= 0x7e) << "step " << row.step << " holds character " << int(c);
    }
}

TEST_F(Story02Lines, LinesHaveTheFormOfTheirKindAndOpenWithTheirWords) {
    for (const Row& row : kRows) {
        const std::string line = lineOf(row);
        const size_t body = bodyStart(row, line);
        ASSERT_NE(body, std::string::npos) << "step " << row.step << " is not of its kind: " << line;
        EXPECT_TRUE(startsWith(line.substr(body), row.opening))
            << "step " << row.step << " should open with \"" << row.opening << "\": " << line;
        // Speaker detection takes the first tag found anywhere in the line:
        // a line may hold its own tag only, and untagged lines none at all.
        for (const char* tag : kTags) {
            const size_t at = line.find(tag);
            if (tag == tagOf(row.kind)) {
                EXPECT_EQ(at, 0u) << "step " << row.step << ": " << line;
            } else {
                EXPECT_EQ(at, std::string::npos) << "step " << row.step << " holds " << tag << ": " << line;
            }
        }
    }
}

TEST_F(Story02Lines, RedRangesCoverWholeWordsInsideTheLine) {
    for (const Row& row : kRows) {
        if (row.redCount == 0) continue;
        const std::string line = lineOf(row);
        const size_t end = row.redStart + row.redCount;
        ASSERT_LE(end, line.size()) << "step " << row.step << ": " << line;
        const std::string red = line.substr(row.redStart, row.redCount);
        EXPECT_TRUE(std::isalnum(static_cast<unsigned char>(red.front())) &&
                    std::isalnum(static_cast<unsigned char>(red.back())))
            << "step " << row.step << " red [" << red << "] starts or ends off a letter";
        EXPECT_TRUE(row.redStart == 0 || !wordChar(line[row.redStart - 1]))
            << "step " << row.step << " red [" << red << "] starts inside a word: " << line;
        EXPECT_TRUE(end == line.size() || !wordChar(line[end]))
            << "step " << row.step << " red [" << red << "] ends inside a word: " << line;
    }
}
