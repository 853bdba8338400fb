#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "story/StoryText.h"
#include "support/Program.h"

// Chapter 2 (the diary): the line of every step as the script shows it.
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

const char* const kFile = "story01";

const Row kRows[] = {
    {1, Kind::N, 29, "Next is some", 0, 0},
    {2, Kind::M, 15, "AOIS BAG POCKET", 0, 0},
    {3, Kind::N, 20, "...Aoi's bag pocket?", 0, 0},
    {4, Kind::N, 21, "What's in the", 0, 0},
    {6, Kind::Q, 40, "Momiji, can you", 22, 16},
    {7, Kind::N, 71, "Momiji nodded, picked", 0, 0},
    {8, Kind::Mo, 15, ".....!?", 0, 0},  // "Momiji) " and five dots: fifteen letters
    {9, Kind::Q, 14, "What is it!?", 0, 0},
    {10, Kind::Mo, 39, "...This must be,", 25, 11},
    {12, Kind::N, 35, "Aoi's diary!? She", 0, 0},
    {13, Kind::Q, 57, "Aoi's diary... We", 0, 0},
    {14, Kind::N, 43, "I saw everyone", 0, 0},
    {15, Kind::Na, 65, "Hey! You're not", 0, 0},
    {16, Kind::Q, 58, "...Now's not the", 0, 0},
    {17, Kind::Na, 27, "well, I suppose...", 0, 0},
    {18, Kind::N, 83, "I was worried", 0, 0},
    {19, Kind::N, 84, "There's no doubt", 0, 0},
    {20, Kind::Q, 60, "I'm sorry, Aoi...", 0, 0},
    {21, Kind::N, 74, "I opened the", 0, 0},
    {22, Kind::Q, 95, "Ah ha!... In", 0, 0},
    {23, Kind::Q, 51, "It looks like", 0, 0},
    {24, Kind::Sa, 26, "What's written!?", 0, 0},
    {25, Kind::N, 80, "I began reading", 0, 0},
    {26, Kind::D, 65, "Today I had", 24, 31},
    {27, Kind::D, 81, "Sakurako's parents really", 12, 50},
    {28, Kind::N, 33, "Aoi and Sakurako", 21, 11},
    {29, Kind::Q, 24, "Sakurako, what's this?", 0, 0},
    {30, Kind::Sa, 77, "Huh... Aoi and", 0, 0},
    {31, Kind::Sa, 27, "I have no", 0, 0},
    {32, Kind::Fu, 51, "You have no", 0, 0},
    {33, Kind::Sa, 36, "R..Really, I have", 0, 0},
    {34, Kind::Fu, 30, "...............uh-huh.", 0, 0},
    {35, Kind::Mo, 20, "............", 0, 0},
    {36, Kind::Q, 52, "...I see. The", 0, 0},
    {37, Kind::D, 117, "Recently I feel", 33, 36},
    {38, Kind::D, 78, "My family are", 35, 15},
    {39, Kind::D, 71, "I know! I'll", 0, 0},
    {40, Kind::Sa, 54, "Huh?... Didn't you", 35, 18},
    {41, Kind::Fu, 73, "When we stayed", 41, 25},
    {42, Kind::Fu, 69, "Oh yeah, that's", 48, 20},
    {43, Kind::Q, 52, "Ahh, the trip", 0, 0},
    {44, Kind::Q, 68, "But I'd only", 43, 16},
    {45, Kind::N, 40, "With that I", 0, 0},
    {46, Kind::D, 98, "I felt like", 24, 50},
    {47, Kind::D, 77, "In case something", 0, 0},
    {48, Kind::D, 65, "I'll make it", 0, 0},
    {49, Kind::D, 48, "My brother has", 34, 13},
    {50, Kind::D, 71, "So he should", 0, 0},
    {51, Kind::D, 30, "Please...Please...", 0, 0},
    {52, Kind::N, 6, "Aoi...", 0, 0},
    {53, Kind::Fu, 11, "...", 0, 0},
    {54, Kind::Mo, 18, "... Aoi...", 0, 0},
    {55, Kind::N, 83, "Everyone fell silent,", 0, 0},
    {56, Kind::N, 8, "Again...", 0, 0},
    {57, Kind::N, 57, "I've found another", 41, 13},
    {58, Kind::N, 34, "This can't just", 0, 0},
    {59, Kind::N, 18, "Perhaps in this...", 0, 0},
    {60, Kind::N, 21, "Will be Aoi's", 8, 12},
    {61, Kind::N, 19, "In the next", 0, 0},
    {62, Kind::N, 29, "I'll definitely find", 21, 5},};

class Story01Lines : public ::testing::Test {
protected:
    void SetUp() override { loadStory(); }
};

}  // namespace

TEST_F(Story01Lines, TheScriptedStepsHaveLinesAndNoOtherKeyIsInTheFile) {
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

TEST_F(Story01Lines, LinesHaveTheirLengthInPlainAsciiOnOneTextLine) {
    for (const Row& row : kRows) {
        const std::string line = StoryText::line(kFile, row.step);
        EXPECT_EQ(line.size(), row.chars) << "step " << row.step << ": " << line;
        for (char c : line)
            EXPECT_TRUE(c >= 0x20 && c <= 0x7e) << "step " << row.step << " holds character " << int(c);
    }
}

TEST_F(Story01Lines, LinesHaveTheFormOfTheirKindAndLightOnlyTheirSpeaker) {
    for (const Row& row : kRows) {
        const std::string line = StoryText::line(kFile, row.step);
        EXPECT_NE(bodyStart(row.kind, line), std::string::npos) << "step " << row.step << ": " << line;
        const char* lit = litSpeaker(line);
        const char* speaker = tagOf(row.kind);
        EXPECT_EQ(lit ? std::string(lit) : "nobody", speaker ? std::string(speaker) : "nobody")
            << "step " << row.step << " lights the wrong friend: " << line;
    }
}

TEST_F(Story01Lines, LinesOpenWithTheirWords) {
    for (const Row& row : kRows) {
        const std::string line = StoryText::line(kFile, row.step);
        const size_t body = bodyStart(row.kind, line);
        if (body == std::string::npos) continue;  // reported with the line's form
        EXPECT_TRUE(startsWith(line.substr(body), row.opening))
            << "step " << row.step << " should open with \"" << row.opening << "\": " << line;
    }
}

TEST_F(Story01Lines, RedLettersCoverWholeWords) {
    for (const Row& row : kRows) {
        if (row.redCount == 0) continue;
        const std::string line = StoryText::line(kFile, row.step);
        const std::string fault = redFault(line, row.redStart, row.redCount);
        EXPECT_EQ(fault, "") << "step " << row.step << " red [" << line.substr(std::min(row.redStart, line.size()), row.redCount)
                             << "]: " << line;
    }
}

// The reasoning of later chapters rests on which day each entry carries:
// the two entries about Sakurako are five and four days old, Aoi's own
// pages are from the night before she died.
TEST_F(Story01Lines, DiaryEntriesCarryTheirDays) {
    const std::pair<int, const char*> days[] = {
        {26, "5 days ago) "}, {27, "5 days ago) "}, {37, "4 days ago) "}, {38, "4 days ago) "}, {39, "4 days ago) "},
        {46, "Last night) "}, {47, "Last night) "}, {48, "Last night) "}, {49, "Last night) "}, {50, "Last night) "},
        {51, "Last night) "},
    };
    for (const auto& [step, day] : days)
        EXPECT_TRUE(startsWith(StoryText::line(kFile, step), day)) << "step " << step << ": " << StoryText::line(kFile, step);
}

// Chapter 4 reads the entry of four days ago out again to show it was not
// Aoi's: the same words, except that its last line opens "That's it!".
TEST_F(Story01Lines, ChapterFourRereadsTheEntryOfFourDaysAgo) {
    if (!StoryText::has("story03", "23")) GTEST_SKIP() << "chapter 4 has no lines yet";
    EXPECT_EQ(StoryText::line("story03", 23), StoryText::line(kFile, 37));
    EXPECT_EQ(StoryText::line("story03", 24), StoryText::line(kFile, 38));
    std::string reread = StoryText::line(kFile, 39);
    const std::string said = "I know!";
    const size_t at = reread.find(said);
    ASSERT_NE(at, std::string::npos);
    EXPECT_EQ(StoryText::line("story03", 25), reread.replace(at, said.size(), "That's it!"));
}
