/*
 * Reads the riddle text into RiddleEntry records, copies them into the ConstantsDeal tables, and
 * writes either form out as JSON. loadRiddleTables() reads the file and hands its text to
 * parseRiddleContent(), which walks it line by line with a small state: whether an entry is open,
 * and which field came last. An entry is checked as a whole when it closes, at a blank line, at
 * the next "riddle" line or at the end of the text. The tables are parallel, with the riddle
 * number as index, and riddleTablesAsJsonLines() relies on that when it puts the entries together
 * again.
 */
#include "riddles/RiddleContent.h"

#include <algorithm>
#include <sstream>

#include "data/ConstantsDeal.h"
#include "data/ContentText.h"

namespace {
// The position in this array is the field index that the parser's order check and its switch use,
// so a new or moved name means changing the literals 4, 5 and 6 there too.
const char* const kFields[] = {"statement", "hint1", "hint2", "explanation", "answer", "picture"};
// Room for every case of a spaced, joined and hyphenated phrase, singular and plural.
constexpr int kMaxAnswers = 40;

// Bytes of a multi-byte UTF-8 character fail whether char is signed (negative, so below 0x20) or
// unsigned (above 0x7F). Line breaks and tabs fail as well.
bool isPlainAscii(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= 0x20 && c < 0x7F; });
}

// What is wrong with a complete entry, or "".
std::string checkEntry(const RiddleEntry& r) {
    if (r.answers.empty()) return "has no answer";
    if (static_cast<int>(r.answers.size()) > kMaxAnswers)
        return "has more than " + std::to_string(kMaxAnswers) + " answers";
    for (const std::string& a : r.answers) {
        if (a.empty()) return "has an empty answer";
        if (!isPlainAscii(a)) return "answer '" + a + "' is not plain ASCII";
        if (a.front() == ' ' || a.back() == ' ') return "answer '" + a + "' starts or ends with a space";
    }
    const std::string prefix = "answer is '";
    if (r.explanation.rfind(prefix, 0) != 0) return "explanation does not start with \"answer is '\"";
    // The answer ends at a quote followed by two line breaks, so an apostrophe inside it does no
    // harm. For "answer is 'cat'\n\nIt purrs" the prefix is 11 long, close is 14 and quoted is the
    // 3 characters "cat".
    const size_t close = r.explanation.find("'\n\n", prefix.size());
    if (close == std::string::npos) return "explanation lacks the quoted answer and a blank line";
    const std::string quoted = r.explanation.substr(prefix.size(), close - prefix.size());
    if (std::find(r.answers.begin(), r.answers.end(), quoted) == r.answers.end())
        return "explanation quotes '" + quoted + "', which is not an accepted answer";
    // close + 3 is the first position after the quote and the two line breaks; if the text ends
    // there, nothing follows the blank line.
    if (r.explanation.size() == close + 3) return "explanation has no reasoning";
    return "";
}
}  // namespace

bool parseRiddleContent(const std::string& text, const std::string& fileName, int count, std::vector<RiddleEntry>& out,
                        std::string& error) {
    std::vector<RiddleEntry> riddles;
    std::istringstream lines(text);
    std::string line;
    int lineNumber = 0;
    bool inEntry = false;
    int field = -1;  // index into kFields of the entry's last field, -1 before the first
    // Returns false so that a caller can report and leave in one statement. The riddle number is
    // added only while an entry is open, since riddles.back() needs one.
    auto fail = [&](const std::string& what) {
        std::string where = fileName + ":" + std::to_string(lineNumber) + ": ";
        if (inEntry) where += "riddle " + std::to_string(riddles.back().number) + ": ";
        error = where + what;
        return false;
    };
    auto finishEntry = [&]() {
        if (!inEntry) return true;
        // Fields come strictly in order, so the last index tells what is missing: an entry that
        // stops after hint2 has field 2 and "misses its explanation line", and one with no fields
        // has -1 and misses its statement.
        if (field < 5) return fail(std::string("misses its ") + kFields[field + 1] + " line");
        const std::string problem = checkEntry(riddles.back());
        if (!problem.empty()) return fail(problem);
        // Cleared only after the checks, so that their messages still name the riddle. Further
        // blank lines then find no open entry and pass.
        inEntry = false;
        return true;
    };
    if (const int bad = firstBadUtf8Line(text)) {
        lineNumber = bad;
        return fail("is not valid UTF-8");
    }
    while (std::getline(lines, line)) {
        ++lineNumber;
        // Files with CRLF line ends leave a '\r' here; kept, it would make blank lines look filled
        // and end up in the values.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty()) {
            if (!finishEntry()) return false;
            continue;
        }
        // Comments count only between entries. Inside one, a '#' line goes on to the field parsing
        // and is refused there.
        if (!inEntry && line[0] == '#') continue;
        if (line.rfind("riddle ", 0) == 0) {
            // The open entry must be closed before emplace_back(), because the checks look at
            // riddles.back().
            if (!finishEntry()) return false;
            const int expected = static_cast<int>(riddles.size());
            // The number is compared as text, so "riddle 03" is refused where 3 is due. Demanding
            // the next number also rules out gaps and duplicates.
            if (line.substr(7) != std::to_string(expected))
                return fail("expected \"riddle " + std::to_string(expected) + "\", found \"" + line + "\"");
            if (expected >= count) return fail("has more than " + std::to_string(count) + " riddles");
            riddles.emplace_back();
            riddles.back().number = expected;
            inEntry = true;
            field = -1;
            continue;
        }
        if (!inEntry) return fail("expected \"riddle N\", found \"" + line + "\"");
        // Only the first ": " splits the line: "hint1: look: up" gives the name "hint1" and the
        // value "look: up".
        const size_t colon = line.find(": ");
        if (colon == std::string::npos) return fail("expected \"field: value\", found \"" + line + "\"");
        const std::string name = line.substr(0, colon);
        int index = -1;
        for (int k = 0; k < 6; ++k)
            if (name == kFields[k]) index = k;
        if (index < 0) return fail("unknown field \"" + name + "\"");
        // The answer is the one field that may repeat, and only directly after another answer.
        const bool anotherAnswer = index == 4 && field == 4;
        if (!anotherAnswer && index != field + 1)
            return fail("field \"" + name + "\" out of order (expected " + kFields[std::min(field + 1, 5)] + ")");
        std::string value;
        if (!unescapeContentText(line.substr(colon + 2), value)) return fail(name + " has a bad escape");
        // These checks see the unescaped value, the text that will be stored.
        if (value.empty()) return fail(name + " is empty");
        if (value.front() == ' ' || value.back() == ' ') return fail(name + " starts or ends with a space");
        RiddleEntry& r = riddles.back();
        switch (index) {
            case 0: r.statement = value; break;
            case 1: r.firstHint = value; break;
            case 2: r.secondHint = value; break;
            case 3: r.explanation = value; break;
            case 4: r.answers.push_back(value); break;
            case 5: r.picture = value; break;
        }
        field = index;
    }
    // The last entry may end with the text instead of a blank line, so it is closed here.
    if (!finishEntry()) return false;
    if (static_cast<int>(riddles.size()) != count) {
        error = fileName + ": has " + std::to_string(riddles.size()) + " riddles, expected " + std::to_string(count) +
                " (riddle " + std::to_string(riddles.size()) + " is missing)";
        return false;
    }
    out = std::move(riddles);
    return true;
}

bool loadRiddleTables(const std::string& path, std::string& error) {
    std::string text;
    if (!readContentFile(path, text, error)) return false;
    std::vector<RiddleEntry> riddles;
    // The last number in quizNumList is taken as the total the file must hold.
    const int count = ConstantsDeal::quizNumList[ConstantsDeal::quizNumListCount - 1];
    if (!parseRiddleContent(text, path, count, riddles, error)) return false;
    // Nothing is cleared until the whole file has parsed, so a failed load keeps the tables as
    // they were. Clearing first lets a second load replace the riddles instead of appending to
    // them.
    ConstantsDeal::quizStatementList.clear();
    ConstantsDeal::normalHintList.clear();
    ConstantsDeal::ultimateHintList.clear();
    ConstantsDeal::answerExplainList.clear();
    ConstantsDeal::answerList.clear();
    for (RiddleEntry& r : riddles) {
        ConstantsDeal::quizStatementList.push_back(r.statement);
        ConstantsDeal::normalHintList.push_back(r.firstHint);
        ConstantsDeal::ultimateHintList.push_back(r.secondHint);
        ConstantsDeal::answerExplainList.push_back(r.explanation);
        ConstantsDeal::answerList.push_back(r.answers);
    }
    return true;
}

namespace {
std::string jsonString(const std::string& text) {
    std::string out = "\"";
    // The bytes are read as unsigned: as signed values, those of multi-byte UTF-8 characters would
    // be negative, fall under 0x20 and be escaped instead of copied.
    for (unsigned char c : text) {
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\t': out += "\\t"; break;
            case '\r': out += "\\r"; break;
            default:
                if (c < 0x20) {
                    char buffer[8];
                    std::snprintf(buffer, sizeof buffer, "\\u%04x", c);
                    out += buffer;
                } else {
                    out += static_cast<char>(c);
                }
        }
    }
    return out + "\"";
}
}  // namespace

// Leaves out the picture, which the tables do not hold either, so a parsed entry and one rebuilt
// from the tables give the same line.
std::string riddleAsJson(const RiddleEntry& r) {
    std::string out = "{\"number\":" + std::to_string(r.number) + ",\"statement\":" + jsonString(r.statement) +
                      ",\"hint1\":" + jsonString(r.firstHint) + ",\"hint2\":" + jsonString(r.secondHint) +
                      ",\"explanation\":" + jsonString(r.explanation) + ",\"answers\":[";
    for (size_t i = 0; i < r.answers.size(); ++i) out += (i ? "," : "") + jsonString(r.answers[i]);
    return out + "]}";
}

std::string riddleTablesAsJsonLines() {
    std::string out;
    // The length of answerList sets the count, and the other four tables are indexed without a
    // check, so they must be at least as long.
    for (size_t n = 0; n < ConstantsDeal::answerList.size(); ++n) {
        RiddleEntry r;
        r.number = static_cast<int>(n);
        r.statement = ConstantsDeal::quizStatementList[n];
        r.firstHint = ConstantsDeal::normalHintList[n];
        r.secondHint = ConstantsDeal::ultimateHintList[n];
        r.explanation = ConstantsDeal::answerExplainList[n];
        r.answers = ConstantsDeal::answerList[n];
        out += riddleAsJson(r) + "\n";
    }
    return out;
}
