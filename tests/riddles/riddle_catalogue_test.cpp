/*
 * Checks the riddle texts, answers and pictures as data, and then the parser and the program that
 * read them. The Catalogue tests load the real content file once into the static ConstantsDeal
 * tables and afterwards just read those, so their order does not matter. They cover table sizes,
 * the answer comparison, wording and length limits, the spellings a row must list, and picture
 * sizes. The RiddleContent tests need no loaded tables: they feed damaged text to the parser or
 * run the whole program and look at its exit status and output. Riddle numbers run from 0 to 98
 * throughout.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>

#include "data/ConstantsDeal.h"
#include "data/OrrinDefaults.h"
#include "engine/platform/Runner.h"
#include "engine/render/TextureCache.h"
#include "frame/BaseScene.h"
#include "riddles/QuizObject.h"
#include "riddles/RiddleContent.h"
#include "support/EngineFixture.h"
#include "support/Program.h"

namespace {
const std::string kContent = std::string(VELMORA_SOURCE_DIR) + "/content/riddles.txt";
// The plain space is not in this set, so "watch " with a space at its end stays different from
// "watch".
const char* kTrimmed = "\t\v\r\n";

class Catalogue : public ::testing::Test {
protected:
    // Runs once before the first Catalogue test, and the message from the loader is shown if the
    // content cannot be read.
    static void SetUpTestSuite() {
        std::string error;
        ASSERT_TRUE(loadRiddleTables(kContent, error)) << error;
    }
    // Trims first and then compares, so it can take text as a player would type it. Tests that
    // call checkAnswerCorrect directly skip the trimming.
    static bool accepts(int n, const std::string& typed) {
        return OrrinDefaults::checkAnswerCorrect(n, BaseScene::trim(typed, kTrimmed));
    }
    static const std::vector<std::string>& answers(int n) { return ConstantsDeal::answerList[n]; }
    // The opening "answer is '" is 11 characters long. In "answer is 'Cat'\n\nBecause." the
    // closing quote with its two line breaks is found at 14, so 14 - 11 = 3 characters are taken,
    // giving "Cat". Both markers must be present.
    static std::string quotedAnswer(int n) {
        const std::string& e = ConstantsDeal::answerExplainList[n];
        return e.substr(11, e.find("'\n\n") - 11);
    }
};

std::string lower(std::string s) {
    // The cast to unsigned char matters because tolower is undefined for negative values, which a
    // plain char can hold. The same goes for toupper below.
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}
std::string upper(std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}
// Raises the first letter and lowers the rest: "ICE CREAM" becomes "Ice cream". Empty text comes
// back empty.
std::string capital(std::string s) {
    s = lower(s);
    if (!s.empty()) s[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(s[0])));
    return s;
}
// Every word capitalised: "one hundred and twenty-five" -> "One Hundred And Twenty-Five".
std::string title(std::string s) {
    s = lower(s);
    // The test for i == 0 comes first, so s[i - 1] is not read before the start of the text.
    for (size_t i = 0; i < s.size(); ++i)
        if (i == 0 || s[i - 1] == ' ' || s[i - 1] == '-')
            s[i] = static_cast<char>(std::toupper(static_cast<unsigned char>(s[i])));
    return s;
}
}  // namespace

TEST_F(Catalogue, EveryTableHasARowPerRiddle) {
    // The last entry of quizNumList has to equal the number of riddles, and the tables are
    // measured against it.
    const size_t total = ConstantsDeal::quizNumList[ConstantsDeal::quizNumListCount - 1];
    EXPECT_EQ(total, 99u);
    EXPECT_EQ(ConstantsDeal::quizStatementList.size(), total);
    EXPECT_EQ(ConstantsDeal::normalHintList.size(), total);
    EXPECT_EQ(ConstantsDeal::ultimateHintList.size(), total);
    EXPECT_EQ(ConstantsDeal::answerExplainList.size(), total);
    EXPECT_EQ(ConstantsDeal::answerList.size(), total);
}

TEST_F(Catalogue, TheAnswerCheckComparesBytesAfterTrimming) {
    // A typed answer must equal a listed form in full. "Six" fails because row 5 lists just "6"
    // and "six", and "ant" fails although "giant" and "elephant" both end in it.
    const struct {
        int riddle;
        const char* typed;
        bool accepted;
    } cases[] = {
        {0, "watch", true},      {0, "WATCH", true},
        {0, "Watch", true},      {0, "wATCH", false},
        {0, "watch ", false},    {0, " watch", false},
        {0, "watch\n", true},    {0, "\twatch\t", true},
        {0, "watch\r\n", true},  {5, "6", true},
        {5, "six", true},        {5, "Six", false},
        {10, "w", true},         {10, "W", true},
        {10, "Wednesday", true}, {10, "wed", false},
        {14, "ice cream", true}, {14, "icecream", true},
        {14, "ice-cream", true}, {14, "Ice-Cream", true},
        {14, "ICE CREAM", true}, {14, "ice  cream", false},
        {72, "Giant", true},     {72, "Elephant", true},
        {72, "giant", true},     {72, "ELEPHANT", true},
        {72, "ant", false},
    };
    for (const auto& c : cases) EXPECT_EQ(accepts(c.riddle, c.typed), c.accepted) << c.riddle << " '" << c.typed << "'";
    // The numbers just outside 0 to 98 have to be refused as wrong answers, even with text that
    // riddle 0 accepts.
    EXPECT_FALSE(OrrinDefaults::checkAnswerCorrect(-1, "watch"));
    EXPECT_FALSE(OrrinDefaults::checkAnswerCorrect(99, "watch"));
}

TEST_F(Catalogue, TextOfOnlyTrimCharactersIsRejectedEverywhere) {
    // Trimming leaves an empty string here, so a row that accepted empty text would show up.
    for (int n = 0; n < 99; ++n) EXPECT_FALSE(accepts(n, "\t\v\r\n\n")) << n;
}

TEST_F(Catalogue, TheAnswerQuotedInEveryExplanationIsAccepted) {
    for (int n = 0; n < 99; ++n) {
        const std::string& e = ConstantsDeal::answerExplainList[n];
        // Searching backwards from position 0 can match at the very start alone, which makes this
        // a test for the prefix. Both checks come before quotedAnswer(), which depends on the two
        // markers.
        ASSERT_EQ(e.rfind("answer is '", 0), 0u) << n;
        ASSERT_NE(e.find("'\n\n"), std::string::npos) << n;
        // The quoted text goes in untrimmed and must match a listed form exactly, case included:
        // riddle 0 quotes "WATCH", which its row lists.
        EXPECT_TRUE(OrrinDefaults::checkAnswerCorrect(n, quotedAnswer(n))) << n << ": " << quotedAnswer(n);
    }
}

TEST_F(Catalogue, StatementsUseTheFixedVocabulary) {
    // Statements must match one of these sentences to the last character, so a riddle with a new
    // wording needs its sentence added here.
    const std::set<std::string> vocabulary = {
        "Solve this riddle.",      "What is the missing number?",          "What is the missing letter?",
        "Unscramble the letters.", "What is the missing same letter?",     "What is in the middle?",
        "What are they riding?",   "What kind of key can the mouth open?",
    };
    for (int n = 0; n < 99; ++n)
        EXPECT_TRUE(vocabulary.count(ConstantsDeal::quizStatementList[n]))
            << n << ": " << ConstantsDeal::quizStatementList[n];
}

TEST_F(Catalogue, TextsKeepToTheirLengths) {
    // Both limits are included, and lengths are in bytes, so a character outside ASCII counts more
    // than once.
    auto within = [](const std::vector<std::string>& rows, size_t low, size_t high) {
        for (size_t n = 0; n < rows.size(); ++n)
            EXPECT_TRUE(rows[n].size() >= low && rows[n].size() <= high) << n << ": " << rows[n].size() << " bytes";
    };
    // These limits are the lengths of the shortest and longest sentences in the vocabulary above:
    // "Solve this riddle." has 18 bytes and "What kind of key can the mouth open?" has 36.
    within(ConstantsDeal::quizStatementList, 18, 36);
    within(ConstantsDeal::normalHintList, 11, 60);
    within(ConstantsDeal::ultimateHintList, 7, 66);
    within(ConstantsDeal::answerExplainList, 30, 130);
}

// Comparing whole vectors fixes the order of the forms as well as their spelling.
TEST_F(Catalogue, TheFixedRowsAreExact) {
    EXPECT_EQ(answers(0), (std::vector<std::string>{"watch", "WATCH", "Watch"}));
    EXPECT_EQ(answers(5), (std::vector<std::string>{"6", "six"}));
    EXPECT_EQ(answers(10), (std::vector<std::string>{"w", "W", "wednesday", "WEDNESDAY", "Wednesday"}));
    EXPECT_EQ(answers(14),
              (std::vector<std::string>{"ice cream", "icecream", "ice-cream", "Ice cream", "Icecream", "Ice-cream",
                                        "Ice Cream", "Ice-Cream", "ICE CREAM", "ICECREAM", "ICE-CREAM"}));
    EXPECT_EQ(answers(72), (std::vector<std::string>{"giant", "GIANT", "Giant", "elephant", "ELEPHANT", "Elephant"}));
    EXPECT_EQ(quotedAnswer(0), "WATCH");
    EXPECT_EQ(quotedAnswer(14), "icecream");
}

// The loader already refuses empty, non-ASCII and space-edged answers.
TEST_F(Catalogue, EveryAcceptedFormIsListedOnceAndSpacedOnce) {
    for (int n = 0; n < 99; ++n) {
        const auto& row = answers(n);
        for (const std::string& a : row) {
            EXPECT_EQ(a.find("  "), std::string::npos) << n << ": '" << a << "'";
            EXPECT_EQ(std::count(row.begin(), row.end(), a), 1) << n << " lists '" << a << "' twice";
        }
    }
}

// Riddles 0, 5, 10, 14 and 72 keep their fixed rows; every other row lists each
// of its forms in every case a player might type, so "Four", "HOTDOG" or
// "Day Light" are never refused.
TEST_F(Catalogue, EveryFormIsListedInEveryCase) {
    // These rows would not pass the rule: row 5, for one, has "six" but neither "SIX" nor "Six".
    const std::set<int> fixed = {0, 5, 10, 14, 72};
    for (int n = 0; n < 99; ++n) {
        if (fixed.count(n)) continue;
        const auto& row = answers(n);
        for (const std::string& a : row) {
            // For "hot dog" the row must also hold "HOT DOG", "Hot dog" and, because of the space,
            // "Hot Dog". A number in digits gives the same text three times and so asks for
            // nothing more.
            std::vector<std::string> wanted = {lower(a), upper(a), capital(a)};
            if (a.find_first_of(" -") != std::string::npos) wanted.push_back(title(a));
            for (const std::string& w : wanted)
                EXPECT_NE(std::find(row.begin(), row.end(), w), row.end())
                    << n << ": has '" << a << "' but not '" << w << "'";
        }
    }
}

// "thirty seven" and "thirty-seven" are both how people write 37.
TEST_F(Catalogue, ANumberWordIsListedWithAndWithoutItsHyphen) {
    const char* tens[] = {"twenty", "thirty", "forty", "fifty", "sixty", "seventy", "eighty", "ninety"};
    for (int n = 0; n < 99; ++n) {
        const auto& row = answers(n);
        for (const std::string& a : row)
            for (const char* t : tens) {
                // In "thirty-seven" the word is found at 0 and ends at 6, where the hyphen stands,
                // so "thirty seven" is looked for. Offsets found in the lowered copy hold for the
                // original, as lowering keeps the length.
                const size_t at = lower(a).find(t);
                const size_t gap = at + std::string(t).size();
                // The order of these conditions matters. When the word is not found, gap has
                // wrapped round to a meaningless value, and the first condition skips the rest
                // before a[gap] is read. The second skips texts that end with the word, such as
                // "thirty".
                if (at == std::string::npos || gap + 1 >= a.size() || (a[gap] != ' ' && a[gap] != '-')) continue;
                std::string other = a;
                other[gap] = a[gap] == ' ' ? '-' : ' ';
                EXPECT_NE(std::find(row.begin(), row.end(), other), row.end())
                    << n << ": has '" << a << "' but not '" << other << "'";
            }
    }
}

TEST_F(Catalogue, NoTwoRiddlesShareAnAnswer) {
    std::map<std::string, int> seen;
    for (int n = 0; n < 99; ++n) {
        // The first form decides for the whole row, so the word forms of a number are skipped
        // along with its digits.
        if (std::all_of(answers(n)[0].begin(), answers(n)[0].end(), ::isdigit)) continue;  // numbers may recur
        for (const std::string& a : answers(n)) {
            std::string key;  // "Hot-Dog" and "hotdog" are the same answer
            for (char c : lower(a))
                if (std::isalnum(static_cast<unsigned char>(c))) key += c;
            // emplace leaves an existing entry alone, so at->second is the first riddle that took
            // this key. Meeting the key again within one riddle is fine, since "watch", "WATCH"
            // and "Watch" all reduce to "watch".
            auto [at, fresh] = seen.emplace(key, n);
            EXPECT_TRUE(fresh || at->second == n) << "riddles " << at->second << " and " << n << " both take " << a;
        }
    }
}

TEST_F(Catalogue, EveryRiddleHasItsPicture) {
    // The folder has to be set before the first addImage(), which is given bare file names.
    engine::useAssetsFolder(std::string(VELMORA_SOURCE_DIR) + "/assets");
    for (int n = 0; n < 99; ++n) {
        const std::string name = "quiz_image" + std::to_string(n) + ".png";
        engine::Texture* picture = engine::TextureCache::instance().addImage(name);
        ASSERT_NE(picture, nullptr) << name;
        EXPECT_EQ(picture->pixelWidth(), 1120) << name;
        EXPECT_EQ(picture->pixelHeight(), 1160) << name;
    }
    // Empties the cache so that the 99 pictures are not held for the tests that follow.
    engine::TextureCache::instance().clear();
}

TEST_F(Catalogue, ARiddleRecordCopiesItsRow) {
    QuizObject quiz(14);
    EXPECT_EQ(quiz.quizNumber, 14);
    EXPECT_EQ(quiz.quizStatement, ConstantsDeal::quizStatementList[14]);
    EXPECT_EQ(quiz.normalHint, ConstantsDeal::normalHintList[14]);
    EXPECT_EQ(quiz.ultimateHint, ConstantsDeal::ultimateHintList[14]);
}

namespace {
const char* kGood =
    "# two riddles\n"
    "riddle 0\nstatement: Solve this riddle.\nhint1: First hint here.\nhint2: Second.\n"
    "explanation: answer is 'Cat'\\n\\nBecause.\nanswer: cat\nanswer: Cat\npicture: quiz_image0.svg\n\n"
    "riddle 1\nstatement: Solve this riddle.\nhint1: First hint here.\nhint2: Second.\n"
    "explanation: answer is '2'\\n\\nTwo.\nanswer: 2\npicture: quiz_image1.svg\n";

// Changes the first occurrence alone, so text that both riddles share is altered in riddle 0. The
// text must occur in kGood, because replace() throws when given npos.
std::string replaced(const std::string& from, const std::string& to) {
    std::string text = kGood;
    text.replace(text.find(from), from.size(), to);
    return text;
}
}  // namespace

TEST(RiddleContent, ADamagedFileIsRejectedWithWhereAndWhat) {
    const std::pair<std::string, std::string> cases[] = {
        {replaced("hint2: Second.\nexplanation: answer is 'Cat'", "explanation: answer is 'Cat'"),
         "t.txt:5: riddle 0: field \"explanation\" out of order (expected hint2)"},
        {replaced("riddle 1", "riddle 2"), "t.txt:11: expected \"riddle 1\", found \"riddle 2\""},
        {replaced("answer is 'Cat'", "answer is 'Dog'"),
         "riddle 0: explanation quotes 'Dog', which is not an accepted answer"},
        {replaced("answer: 2\n", ""), "riddle 1: field \"picture\" out of order (expected answer)"},
        {replaced("\npicture: quiz_image1.svg\n", "\n"), "riddle 1: misses its picture line"},
        {std::string(kGood).substr(0, std::string(kGood).find("riddle 1")), "has 1 riddles, expected 2"},
        {replaced("hint1: First", "hint1: F\xC3irst"), "t.txt:4: is not valid UTF-8"},
        {replaced("answer: cat", "answer: cat "), "riddle 0: answer starts or ends with a space"},
        {replaced("hint1: First hint here.", "hint1:"), "riddle 0: expected \"field: value\""},
        {replaced("answer is '2'\\n\\nTwo.", "answer is '2'"), "riddle 1: explanation lacks the quoted answer"},
        {replaced("statement: Solve", "statment: Solve"), "riddle 0: unknown field \"statment\""},
    };
    for (const auto& [text, message] : cases) {
        // A fresh vector for each case shows that a refused text yields no entries, even when
        // riddle 0 itself was sound and the fault lies in riddle 1.
        std::vector<RiddleEntry> out;
        std::string error;
        EXPECT_FALSE(parseRiddleContent(text, "t.txt", 2, out, error)) << message;
        EXPECT_NE(error.find(message), std::string::npos) << "got: " << error;
        EXPECT_TRUE(out.empty());
    }
    std::vector<RiddleEntry> out;
    std::string error;
    // The unchanged text must pass, otherwise the refusals above could have a cause other than the
    // damage.
    ASSERT_TRUE(parseRiddleContent(kGood, "t.txt", 2, out, error)) << error;
    EXPECT_EQ(out[0].explanation, "answer is 'Cat'\n\nBecause.");
    EXPECT_EQ(out[0].answers, (std::vector<std::string>{"cat", "Cat"}));
}

TEST(RiddleContent, TheGameRefusesToStartOnDamagedContent) {
    const std::string folder = makeTempFolder();
    std::filesystem::create_directories(folder + "/content");
    // A real folder (a link would lead "assets/.." back to the project).
    std::filesystem::create_directories(folder + "/assets");
    for (const char* part : {"images", "audio", "fonts"})
        std::filesystem::create_directory_symlink(std::string(VELMORA_SOURCE_DIR) + "/assets/" + part,
                                                  folder + "/assets/" + part);
    // The damage goes into a copy in the temporary folder, and the project's own file is just
    // read.
    std::string text = readFile(kContent);
    // The 10 is the length of "riddle 40" with its line break, so the heading is put back whole
    // and the stray line follows it.
    text.replace(text.find("riddle 40\n"), 10, "riddle 40\nhint9: stray line\n");
    writeFile(folder + "/content/riddles.txt", text);
    // Runs the program itself, to show that a parser error ends it with status 1 and that the
    // message names the file, the riddle and the field.
    const ProgramResult result = runProgram({"--assets", folder + "/assets", "--list-riddles"}, true);
    EXPECT_EQ(result.status, 1);
    EXPECT_NE(result.output.find("riddles.txt:"), std::string::npos) << result.output;
    EXPECT_NE(result.output.find("riddle 40: unknown field \"hint9\""), std::string::npos) << result.output;
    std::filesystem::remove_all(folder);
}

TEST(RiddleContent, ListRiddlesPrintsOneObjectPerRiddle) {
    const ProgramResult result = runProgram({"--list-riddles"});
    ASSERT_EQ(result.status, 0);
    // One line break per riddle, so an object must not spread over several lines.
    EXPECT_EQ(std::count(result.output.begin(), result.output.end(), '\n'), 99);
    EXPECT_EQ(result.output.rfind("{\"number\":0,\"statement\":\"Solve this riddle.\",", 0), 0u);
    // The answers close the object, and they keep the order and case they have in the table.
    EXPECT_NE(result.output.find("\"answers\":[\"watch\",\"WATCH\",\"Watch\"]}\n"), std::string::npos);
    EXPECT_NE(result.output.find("{\"number\":98,"), std::string::npos);
}
