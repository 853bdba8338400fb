#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "story/StoryText.h"
#include "support/Program.h"

// Chapter 1 (GROUP OF FIVE): the line of every step as the script shows it.
// The script hands each line's red range straight to the text window, so a
// line a letter too long, or opening with other words, moves the clue off
// its word; a friend's tag in the wrong line lights the wrong friend.
namespace {

enum class Kind { N, Q, M, D, Sa, Na, Mo, Fu };

// One step of the script that puts a line into the text window.
struct Row {
    int step;
    Kind kind;
    size_t chars;         // length of the whole line, tag and quotes included
    const char* opening;  // first words after the tag, the day or the opening quote
    size_t redStart;      // letters shown in red: index and count (0, 0 for none)
    size_t redCount;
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

// The diary's day heads: "5 days ago) ", "Last night) ".
size_t dayPrefixLength(const std::string& line) {
    size_t i = 0;
    while (i < line.size() && std::isdigit(static_cast<unsigned char>(line[i]))) ++i;
    for (const char* rest : {" days ago) ", " day ago) "})
        if (i > 0 && line.compare(i, std::string(rest).size(), rest) == 0) return i + std::string(rest).size();
    return startsWith(line, "Last night) ") ? 12 : 0;
}

// Where the line's own words begin, after its kind's prefix; npos when the
// line does not have the form of its kind.
size_t bodyStart(Kind kind, const std::string& line) {
    if (const char* tag = tagOf(kind))
        return startsWith(line, std::string(tag) + " ") ? std::string(tag).size() + 1 : std::string::npos;
    const size_t day = dayPrefixLength(line);
    switch (kind) {
    case Kind::Q:
        return line.size() >= 2 && line.front() == '"' && line.back() == '"' ? 1 : std::string::npos;
    case Kind::D:
        return day ? day : std::string::npos;
    case Kind::M:
        for (char c : line)
            if (!std::isupper(static_cast<unsigned char>(c)) && c != ' ') return std::string::npos;
        return 0;
    default:  // narration: no quotes, no day, no tag
        return day == 0 && !startsWith(line, "\"") ? 0 : std::string::npos;
    }
}

// The friend the text window lights for a line: the first of the four tags,
// in their fixed order, found anywhere in the line.
const char* litSpeaker(const std::string& line) {
    for (const char* tag : kTags) {
        const size_t at = line.find(tag);
        if (at != std::string::npos && at < 1000) return tag;
    }
    return nullptr;
}

bool letter(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; }

// Red must stress whole words: it starts on a word's first letter and ends
// on a word's last letter ("Aoi's" and "can't" are one word each).
std::string redFault(const std::string& line, size_t start, size_t count) {
    if (start + count > line.size()) return "runs past the end of the line";
    const size_t end = start + count;
    auto inWord = [&](size_t i) {
        if (i >= line.size()) return false;
        if (letter(line[i])) return true;
        return line[i] == '\'' && i > 0 && i + 1 < line.size() && letter(line[i - 1]) && letter(line[i + 1]);
    };
    if (!letter(line[start])) return "starts on '" + std::string(1, line[start]) + "'";
    if (start > 0 && inWord(start - 1)) return "starts inside a word";
    if (!letter(line[end - 1])) return "ends on '" + std::string(1, line[end - 1]) + "'";
    if (inWord(end)) return "ends inside a word";
    return "";
}

// Every key of a story file, in the order of its lines.
std::vector<std::string> keysOf(const std::string& file) {
    std::istringstream in(readFile(std::string(VELMORA_SOURCE_DIR) + "/content/story/" + file + ".txt"));
    std::vector<std::string> keys;
    std::string line;
    while (std::getline(in, line))
        if (!line.empty() && line[0] != '#') keys.push_back(line.substr(0, line.find(' ')));
    return keys;
}

void loadStory() {
    std::string error;
    ASSERT_TRUE(StoryText::load(std::string(VELMORA_SOURCE_DIR) + "/content/story", error)) << error;
}

const char* const kFile = "story00";

const Row kRows[] = {
    {1, Kind::N, 23, "...Huh...What's this..?", 0, 0},
    {2, Kind::N, 46, "For each solution", 0, 0},
    {3, Kind::N, 37, "I tried lining", 0, 0},
    {5, Kind::N, 41, "This", 0, 0},
    {6, Kind::N, 24, "I'll try writing", 0, 0},
    {8, Kind::M, 13, "GROUP OF FIVE", 0, 0},
    {9, Kind::N, 14, "Group of five?", 0, 0},
    {10, Kind::N, 37, "...That's right. What", 0, 0},
    {12, Kind::N, 36, "At school there's", 18, 11},
    {13, Kind::N, 37, "Sakurako, Natsumi, Momiji", 0, 0},
    {14, Kind::N, 27, "Next time we'll", 0, 0},
    {15, Kind::N, 6, "Aoi...", 0, 0},
    {16, Kind::N, 49, "They", 0, 0},
    {18, Kind::N, 28, "The four friends", 0, 0},
    {19, Kind::N, 86, "They'd all been", 0, 0},
    {20, Kind::N, 68, "But when they", 0, 0},
    {21, Kind::Sa, 35, "It can't be...Aoi!", 0, 0},
    {22, Kind::N, 83, "I felt like", 12, 8},
    {23, Kind::Fu, 54, "...you're lying right...", 0, 0},
    {24, Kind::N, 138, "Fubuki is somehow", 0, 6},
    {25, Kind::Na, 53, "What happened... There's", 0, 0},
    {26, Kind::N, 102, "Natsumi is tomboyish", 0, 7},
    {27, Kind::Mo, 22, "No...Aoi. Why!", 0, 0},
    {28, Kind::N, 105, "Momiji comes from", 0, 6},
    {29, Kind::N, 67, "Everyone's faces turned", 0, 0},
    {30, Kind::Sa, 51, "She can't have", 0, 0},
    {31, Kind::Q, 27, "hmm.. It seems", 0, 0},
    {32, Kind::N, 79, "According to police", 66, 12},
    {33, Kind::N, 16, "A few hours", 0, 0},
    {34, Kind::N, 104, "I'd gone on", 35, 14},
    {35, Kind::N, 31, "We came home,", 14, 14},
    {36, Kind::N, 69, "Just before they", 0, 11},
    {37, Kind::N, 85, "Even though until", 0, 0},
    {38, Kind::Fu, 25, "Who's the killer?", 0, 0},
    {39, Kind::Q, 14, "I don't know", 0, 0},
    {40, Kind::Q, 83, "Other than the", 0, 0},
    {41, Kind::Na, 37, "But why Aoi", 0, 0},
    {42, Kind::N, 14, "Good question.", 0, 0},
    {43, Kind::N, 68, "Aoi was a", 0, 0},
    {44, Kind::N, 53, "Nobody could possible", 0, 0},
    {45, Kind::Q, 49, "Had you all", 0, 0},
    {46, Kind::Mo, 70, "Actually... Until yesterday,", 0, 0},
    {47, Kind::Mo, 39, "I'm sorry if", 0, 0},
    {48, Kind::Q, 37, "When were you", 0, 0},
    {49, Kind::Na, 26, "Until last night.", 0, 0},
    {50, Kind::N, 70, "Which means, they", 23, 44},
    {51, Kind::N, 81, "Until Sunday evening", 0, 0},
    {52, Kind::Q, 46, "While you were", 0, 0},
    {53, Kind::Sa, 72, "I don't think", 0, 0},
    {54, Kind::Fu, 23, "...Thats right.", 0, 0},
    {55, Kind::Q, 62, "No matter how", 0, 0},
    {56, Kind::Sa, 115, "I don't think", 90, 23},
    {57, Kind::Na, 28, "Yeah! Really happy!", 0, 0},
    {58, Kind::N, 86, "I see... Aoi", 43, 18},
    {59, Kind::Q, 96, "Aoi always only", 0, 0},
    {60, Kind::Sa, 76, "The weird one", 10, 30},
    {61, Kind::Mo, 56, "It was", 16, 17},
    {62, Kind::Na, 97, "Aoi loved it", 42, 23},
    {63, Kind::Fu, 94, "It seemed quite", 60, 31},
    {64, Kind::N, 49, "Aoi... She was", 0, 0},
    {65, Kind::Q, 55, "Thanks everyone. I'm", 0, 0},
    {66, Kind::Q, 104, "Now I want", 0, 0},
    {67, Kind::N, 38, "But why did", 0, 0},
    {68, Kind::N, 42, "Surely... her killer", 0, 0},
    {69, Kind::N, 47, "Th-That can't be!", 0, 0},
    {70, Kind::N, 11, "Although...", 0, 0},
    {71, Kind::N, 60, "There was something", 0, 0},
    {72, Kind::N, 40, "It's", 0, 0},
    {73, Kind::N, 60, "But, I feel", 0, 0},
    {74, Kind::N, 47, "Somehow, I'm going", 0, 0},};

class Story00Lines : public ::testing::Test {
protected:
    void SetUp() override { loadStory(); }
};

}  // namespace

TEST_F(Story00Lines, TheScriptedStepsHaveLinesAndNoOtherKeyIsInTheFile) {
    std::set<std::string> scripted;
    for (const Row& row : kRows) scripted.insert(std::to_string(row.step));
    std::set<std::string> present;
    for (const std::string& key : keysOf(kFile)) {
        EXPECT_TRUE(scripted.count(key)) << kFile << " has a line for " << key << ", which the script never shows";
        present.insert(key);
    }
    for (const Row& row : kRows) {
        EXPECT_TRUE(present.count(std::to_string(row.step))) << "step " << row.step << " has no line";
        EXPECT_TRUE(StoryText::has(kFile, std::to_string(row.step))) << "step " << row.step;
    }
}

TEST_F(Story00Lines, LinesHaveTheirLengthInPlainAsciiOnOneTextLine) {
    for (const Row& row : kRows) {
        const std::string line = StoryText::line(kFile, row.step);
        EXPECT_EQ(line.size(), row.chars) << "step " << row.step << ": " << line;
        for (char c : line)
            EXPECT_TRUE(c >= 0x20 && c <= 0x7e) << "step " << row.step << " holds character " << int(c);
    }
}

TEST_F(Story00Lines, LinesHaveTheFormOfTheirKindAndLightOnlyTheirSpeaker) {
    for (const Row& row : kRows) {
        const std::string line = StoryText::line(kFile, row.step);
        EXPECT_NE(bodyStart(row.kind, line), std::string::npos) << "step " << row.step << ": " << line;
        const char* lit = litSpeaker(line);
        const char* speaker = tagOf(row.kind);
        EXPECT_EQ(lit ? std::string(lit) : "nobody", speaker ? std::string(speaker) : "nobody")
            << "step " << row.step << " lights the wrong friend: " << line;
    }
}

TEST_F(Story00Lines, LinesOpenWithTheirWords) {
    for (const Row& row : kRows) {
        const std::string line = StoryText::line(kFile, row.step);
        const size_t body = bodyStart(row.kind, line);
        if (body == std::string::npos) continue;  // reported with the line's form
        EXPECT_TRUE(startsWith(line.substr(body), row.opening))
            << "step " << row.step << " should open with \"" << row.opening << "\": " << line;
    }
}

TEST_F(Story00Lines, RedLettersCoverWholeWords) {
    for (const Row& row : kRows) {
        if (row.redCount == 0) continue;
        const std::string line = StoryText::line(kFile, row.step);
        const std::string fault = redFault(line, row.redStart, row.redCount);
        EXPECT_EQ(fault, "") << "step " << row.step << " red [" << line.substr(std::min(row.redStart, line.size()), row.redCount)
                             << "]: " << line;
    }
}

// The final chapter reads the four friends' words about the alarm clock out
// again, word for word and with the same red, to catch the killer by them.
TEST_F(Story00Lines, TheFinalChapterQuotesTheAlarmClockTestimoniesWordForWord) {
    const std::pair<int, int> quoted[] = {{60, 14}, {61, 15}, {62, 16}, {63, 17}};
    if (!StoryText::has("story04", "14")) GTEST_SKIP() << "the final chapter has no lines yet";
    for (const auto& [here, there] : quoted)
        EXPECT_EQ(StoryText::line("story04", there), StoryText::line(kFile, here))
            << "final chapter step " << there << " should repeat step " << here;
}
