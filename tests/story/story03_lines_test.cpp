#include <gtest/gtest.h>

#include <cctype>
#include <regex>
#include <set>
#include <string>

#include "story/StoryText.h"

// Chapter 4 (HEART SHAPE): every step's line as the chapter script plays it. The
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

const char* const kFile = "story03";
const int kEndStep = 58;  // the end check: no line from here on

const Row kRows[] = {
    {1, Kind::N, 27, "Alright, I solved", 0, 0},
    {2, Kind::N, 24, "The next message", 0, 0},
    {3, Kind::M, 11, "HEART SHAPE", 0, 0},
    {4, Kind::Q, 42, "Heart shape? I", 0, 0},
    {6, Kind::N, 38, "The four girls'", 0, 0},
    {7, Kind::Na, 23, "Heart shape...", 0, 0},
    {8, Kind::Na, 66, "What if it", 34, 29},
    {9, Kind::Sa, 69, "Huh!? Sure, I", 0, 0},
    {10, Kind::Fu, 25, "It's not certain.", 0, 0},
    {11, Kind::Fu, 75, "Sakurako is the", 8, 22},
    {12, Kind::Q, 16, "Hold up a", 0, 0},
    {13, Kind::Q, 28, "Sakurako isn't the", 1, 25},
    {14, Kind::Q, 38, "The true killer", 20, 16},
    {15, Kind::Fu, 25, "What do you", 0, 0},
    {16, Kind::Fu, 53, "...Even though Aoi", 0, 0},
    {17, Kind::Q, 74, "The previous diary", 53, 19},
    {18, Kind::Na, 34, "What!? What do", 0, 0},
    {19, Kind::Na, 40, "But it came", 0, 0},
    {20, Kind::Mo, 53, "...Why do you", 0, 0},
    {21, Kind::Q, 104, "However I think", 78, 24},
    {22, Kind::Q, 56, "Look at this", 0, 0},
    {23, Kind::D, 117, "Recently I feel", 33, 36},
    {24, Kind::D, 78, "My family are", 35, 15},
    {25, Kind::D, 74, "That's it! I'll", 0, 0},
    {26, Kind::Q, 15, "This section.", 0, 0},
    {27, Kind::Fu, 52, "...It seems fine.", 0, 0},
    {28, Kind::Q, 80, "What I said", 30, 27},
    {29, Kind::Fu, 35, "So what you're", 0, 0},
    {30, Kind::Q, 66, "I hadn't decided", 42, 14},
    {31, Kind::Fu, 10, "!?", 0, 0},
    {32, Kind::Fu, 75, "This diary entry", 37, 16},
    {33, Kind::Fu, 72, "And Aoi wrote", 0, 0},
    {34, Kind::Q, 95, "Right. Five days", 0, 0},
    {35, Kind::Q, 77, "At that point", 38, 35},
    {36, Kind::Fu, 44, "So why is", 0, 0},
    {37, Kind::Q, 33, "I can only", 0, 0},
    {38, Kind::Q, 54, "The killer wrote", 31, 21},
    {39, Kind::Q, 60, "And the true", 28, 17},
    {40, Kind::N, 24, "The four looked", 0, 0},
    {41, Kind::Q, 29, "And there's one", 0, 0},
    {42, Kind::Q, 90, "Changing our destination", 0, 0},
    {43, Kind::Q, 48, "Let's think back", 0, 0},
    {44, Kind::Q, 89, "Sakurako went to", 34, 53},
    {45, Kind::Q, 54, "Sakurako thought we", 42, 8},
    {46, Kind::Q, 52, "So she can't", 4, 9},
    {47, Kind::Sa, 60, "So... So who", 19, 3},
    {48, Kind::N, 5, ".....", 0, 0},
    {49, Kind::Fu, 13, ".....", 0, 0},
    {50, Kind::Na, 14, ".....", 0, 0},
    {51, Kind::Mo, 13, ".....", 0, 0},
    {52, Kind::N, 32, "The three looked", 0, 0},
    {53, Kind::Q, 46, "...There's one last", 0, 0},
    {54, Kind::Q, 32, "The next memo", 0, 0},
    {55, Kind::N, 44, "Let's finish this", 0, 0},
    {56, Kind::N, 29, "If my reasoning", 0, 0},
    {57, Kind::N, 18, "The killer is.....", 0, 0},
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

class Story03Lines : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(StoryText::load(std::string(VELMORA_SOURCE_DIR) + "/content/story", error)) << error;
    }
    static std::string lineOf(const Row& row) { return StoryText::line(kFile, row.step); }
};

}  // namespace

TEST_F(Story03Lines, EveryScriptedStepHasALineAndNoOtherStepDoes) {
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

TEST_F(Story03Lines, LinesHaveTheirLengthInPlainAsciiOnOneTextLine) {
    for (const Row& row : kRows) {
        const std::string line = lineOf(row);
        EXPECT_EQ(line.size(), row.chars) << "step " << row.step << ": " << line;
        for (char c : line)
            EXPECT_TRUE(c >= 0x20 && c <= 0x7e) << "step " << row.step << " holds character " << int(c);
    }
}

TEST_F(Story03Lines, LinesHaveTheFormOfTheirKindAndOpenWithTheirWords) {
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

TEST_F(Story03Lines, RedRangesCoverWholeWordsInsideTheLine) {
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
