#include "story/StoryLineChecks.h"

#include <algorithm>
#include <cctype>
#include <regex>
#include <set>
#include <sstream>

#include "story/StoryText.h"
#include "support/Program.h"

void PrintTo(const Chapter& chapter, std::ostream* out) { *out << chapter.file; }

void StoryLines::SetUp() {
    std::string error;
    ASSERT_TRUE(StoryText::load(std::string(VELMORA_SOURCE_DIR) + "/content/story", error)) << error;
}

std::vector<std::string> keysOf(const std::string& file) {
    std::istringstream in(readFile(std::string(VELMORA_SOURCE_DIR) + "/content/story/" + file + ".txt"));
    std::vector<std::string> keys;
    for (std::string line; std::getline(in, line);)
        if (!line.empty() && line[0] != '#') keys.push_back(line.substr(0, line.find(' ')));
    return keys;
}

bool startsWith(const std::string& text, const std::string& head) { return text.compare(0, head.size(), head) == 0; }

namespace {

// In the order the stage looks for them: the first one found decides.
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

// The length of the line's day head ("5 days ago) ", "1 day ago) ",
// "Last night) ", "Yesterday) ", "Today) "); 0 when it has none.
size_t dayHeadLength(const std::string& line) {
    static const std::regex head(R"(^(\d+ days? ago|Last night|Yesterday|Today)\) )");
    std::smatch day;
    return std::regex_search(line, day, head) ? static_cast<size_t>(day.length(0)) : 0;
}

// Where the line's own words begin, after its kind's prefix; npos when the
// line does not have the form of its kind.
size_t bodyStart(Kind kind, const std::string& line) {
    if (line.empty()) return std::string::npos;
    if (const char* tag = tagOf(kind)) {
        const std::string head = std::string(tag) + " ";
        return startsWith(line, head) ? head.size() : std::string::npos;
    }
    const size_t day = dayHeadLength(line);
    switch (kind) {
        case Kind::Q: return line.size() >= 2 && line.front() == '"' && line.back() == '"' ? 1 : std::string::npos;
        case Kind::D: return day ? day : std::string::npos;
        case Kind::M:
            for (char c : line)
                if (!std::isupper(static_cast<unsigned char>(c)) && c != ' ') return std::string::npos;
            return 0;
        default:  // narration: no quotes, no day, no tag
            return day == 0 && line.front() != '"' ? 0 : std::string::npos;
    }
}

// The friend the text window lights for a line, as the stage finds her: the
// first of the four tags, in their fixed order, found anywhere in the line.
const char* litSpeaker(const std::string& line) {
    for (const char* tag : kTags) {
        const size_t at = line.find(tag);
        if (at != std::string::npos && at < 1000) return tag;
    }
    return nullptr;
}

bool letter(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; }
// A letter, or what joins letters inside a word ("Aoi's", "third-highest").
bool inWord(char c) { return letter(c) || c == '\'' || c == '-'; }

// Red must stress whole words: it starts on a word's first letter and ends
// on a word's last letter; "" when it does.
std::string redFault(const std::string& line, size_t start, size_t count) {
    const size_t end = start + count;
    if (end > line.size()) return "runs past the end of the line";
    if (!letter(line[start])) return "starts on '" + std::string(1, line[start]) + "'";
    if (start > 0 && inWord(line[start - 1])) return "starts inside a word";
    if (!letter(line[end - 1])) return "ends on '" + std::string(1, line[end - 1]) + "'";
    if (end < line.size() && inWord(line[end])) return "ends inside a word";
    return "";
}

}  // namespace

TEST_P(ChapterLines, ExactlyTheScriptedStepsHaveLines) {
    const Chapter& chapter = GetParam();
    std::set<std::string> scripted;
    for (const StoryLine& row : chapter.rows) scripted.insert(std::to_string(row.step));
    const std::vector<std::string> keys = keysOf(chapter.file);
    ASSERT_FALSE(keys.empty()) << chapter.file << ".txt holds no lines";
    for (const std::string& key : keys)
        EXPECT_TRUE(scripted.count(key)) << chapter.file << " has a line for " << key
                                         << ", which the script never shows";
    for (const StoryLine& row : chapter.rows) {
        const std::string step = std::to_string(row.step);
        EXPECT_NE(std::find(keys.begin(), keys.end(), step), keys.end()) << "step " << step << " has no line";
        EXPECT_TRUE(StoryText::has(chapter.file, step)) << "step " << step;
    }
    for (int step = 0; step <= 999; ++step) {
        if (!scripted.count(std::to_string(step))) {
            EXPECT_FALSE(StoryText::has(chapter.file, std::to_string(step)))
                << "step " << step << " should have no line";
        }
    }
    if (chapter.endStep) {
        EXPECT_FALSE(StoryText::has(chapter.file, std::to_string(chapter.endStep))) << "the end check shows no line";
    }
}

TEST_P(ChapterLines, LinesHaveTheirLengthInPlainAsciiOnOneTextLine) {
    const Chapter& chapter = GetParam();
    for (const StoryLine& row : chapter.rows) {
        const std::string line = StoryText::line(chapter.file, row.step);
        EXPECT_EQ(line.size(), row.chars) << "step " << row.step << ": " << line;
        for (char c : line) EXPECT_TRUE(c >= 0x20 && c <= 0x7e) << "step " << row.step << " holds character " << int(c);
    }
}

// A line holds its own friend's tag once, at its start, and no other tag, so
// the stage lights only the speaker (and nobody for the other kinds).
TEST_P(ChapterLines, LinesHaveTheFormOfTheirKindAndLightOnlyTheirSpeaker) {
    const Chapter& chapter = GetParam();
    for (const StoryLine& row : chapter.rows) {
        const std::string line = StoryText::line(chapter.file, row.step);
        EXPECT_NE(bodyStart(row.kind, line), std::string::npos) << "step " << row.step << ": " << line;
        const char* lit = litSpeaker(line);
        const char* speaker = tagOf(row.kind);
        EXPECT_EQ(lit ? std::string(lit) : "nobody", speaker ? std::string(speaker) : "nobody")
            << "step " << row.step << " lights the wrong friend: " << line;
        for (const char* tag : kTags) {
            if (tag == speaker) {
                EXPECT_EQ(line.find(tag), 0u) << "step " << row.step << ": " << line;
                EXPECT_EQ(line.find(tag, 1), std::string::npos) << "step " << row.step << " repeats its tag: " << line;
            } else {
                EXPECT_EQ(line.find(tag), std::string::npos) << "step " << row.step << " holds " << tag << ": " << line;
            }
        }
    }
}

TEST_P(ChapterLines, LinesOpenWithTheirWords) {
    const Chapter& chapter = GetParam();
    for (const StoryLine& row : chapter.rows) {
        const std::string line = StoryText::line(chapter.file, row.step);
        const size_t body = bodyStart(row.kind, line);
        if (body == std::string::npos) continue;  // reported with the line's form
        const std::string opening = row.opening;
        if (!startsWith(line.substr(body), opening)) {
            ADD_FAILURE() << "step " << row.step << " should open with \"" << opening << "\": " << line;
            continue;
        }
        const size_t after = body + opening.size();
        // A contraction may follow ("it" of "it's"): the tables' words end there.
        EXPECT_FALSE(after < line.size() && !opening.empty() && letter(opening.back()) && letter(line[after]))
            << "step " << row.step << ": the opening words end inside a word: " << line;
    }
}

TEST_P(ChapterLines, RedLettersCoverWholeWords) {
    const Chapter& chapter = GetParam();
    for (const StoryLine& row : chapter.rows) {
        if (row.redCount == 0) continue;
        const std::string line = StoryText::line(chapter.file, row.step);
        EXPECT_EQ(redFault(line, row.redStart, row.redCount), "")
            << "step " << row.step << " red [" << line.substr(std::min(row.redStart, line.size()), row.redCount)
            << "]: " << line;
    }
}
