/*
 * Holds the expected lines of the final chapter and guards the places where it depends on other
 * chapters. The table goes to the shared ChapterLines tests like those of the earlier chapters.
 * Two further tests cover what a row by itself can't tell: how many rows carry red letters in
 * total, and whether the quoted lines still equal their sources. The quotes are read through
 * StoryText from two other chapters, so an edit made there can fail a test here.
 */
#include <algorithm>

#include "story/StoryLineChecks.h"
#include "story/StoryText.h"

// The final chapter (ENDING): the line of every step as Story04Scene plays it.
namespace {

// The file quoting the others; the quotes below name their source files themselves.
const char* const kFile = "story04";

// The columns are step, kind, letters with the speaker's name, first words, red start and red
// count. In step 14 the name takes ten letters, so a red start of 10 is the first spoken letter,
// and 10 + 30 = 40 lies within the 76. The same ten show in step 75, where "!?" counts 12. Steps
// 65, 69, 79, 97 and 102 have no row, so the table has 103 rows for 108 steps.
const std::vector<StoryLine> kRows = {
    {1, Kind::N, 28, "I finished solving", 0, 0},
    {2, Kind::N, 70, "But this time", 0, 0},
    {3, Kind::N, 50, "It was to", 18, 11},
    {4, Kind::N, 16, "...As I thought.", 0, 0},
    {5, Kind::N, 74, "It was so", 0, 0},
    {6, Kind::Q, 7, ".....", 0, 0},
    {7, Kind::Q, 43, "Momiji, I want", 0, 0},
    {8, Kind::Q, 28, ".....why did you", 18, 8},
    {9, Kind::Mo, 10, "!?", 0, 0},
    {10, Kind::Mo, 49, "...Wha-What's the matter", 0, 0},
    {11, Kind::Q, 83, "Momiji... Up to", 49, 14},
    {12, Kind::Q, 94, "First, I want", 59, 9},
    {13, Kind::Q, 29, "This is what", 0, 0},
    {14, Kind::Sa, 76, "The weird one", 10, 30},
    {15, Kind::Mo, 56, "It was", 16, 17},
    {16, Kind::Na, 97, "Aoi loved it", 42, 23},
    {17, Kind::Fu, 94, "It seemed quite", 60, 31},
    {18, Kind::Q, 8, "There.", 0, 0},
    {19, Kind::Q, 30, "I want to", 0, 0},
    {20, Kind::Q, 59, "Did any of", 0, 0},
    {21, Kind::Na, 42, "No, I've not", 0, 0},
    {22, Kind::Fu, 21, "Me neither...", 0, 0},
    {23, Kind::Sa, 63, "Momiji, didn't you", 0, 0},
    {24, Kind::Q, 121, "Everyone stayed from", 72, 17},
    {25, Kind::Q, 62, "Is it necessary", 0, 0},
    {26, Kind::Q, 73, "As Fubuki said", 47, 24},
    {27, Kind::Q, 106, "I can't believe", 0, 0},
    {28, Kind::Q, 47, "So I checked", 0, 0},
    {29, Kind::Q, 65, "As I thought.", 0, 0},
    {30, Kind::Q, 56, "So why do", 20, 21},
    {31, Kind::Q, 104, "I only just", 0, 0},
    {32, Kind::Mo, 21, "Th-There's...", 0, 0},
    {33, Kind::Q, 23, "Only one possibility.", 0, 0},
    {34, Kind::Q, 40, "You heard the", 21, 17},
    {35, Kind::N, 2, "!?", 0, 0},
    {36, Kind::Q, 35, "Aoi was killed", 16, 17},
    {37, Kind::Q, 78, "In other words, once", 47, 22},
    {38, Kind::Mo, 35, "N-No! I heard", 0, 0},
    {39, Kind::Mo, 49, "It", 0, 0},
    {40, Kind::Mo, 70, "And what about", 56, 11},
    {41, Kind::Mo, 41, "That is never", 0, 0},
    {42, Kind::Mo, 91, "And then there", 32, 18},
    {43, Kind::Q, 7, ".....", 0, 0},
    {44, Kind::Q, 79, "What if from", 62, 15},
    {45, Kind::Mo, 10, "!?", 0, 0},
    {46, Kind::Q, 66, "I'm sorry, but", 22, 11},
    {47, Kind::Q, 32, "Unfortunately, you got", 0, 0},
    {48, Kind::Q, 55, "The answer to", 35, 18},
    {49, Kind::Q, 38, "But that's not", 0, 0},
    {50, Kind::Q, 36, "This is all", 0, 0},
    {51, Kind::Q, 40, "Momiji, can you", 22, 16},
    {52, Kind::Q, 83, "And then you", 36, 9},
    {53, Kind::Q, 42, "Don't you think", 0, 0},
    {54, Kind::Q, 24, "I said a", 10, 12},
    {55, Kind::Q, 30, "I didn't say", 14, 9},
    {56, Kind::Q, 91, "Normally, when asked", 0, 0},
    {57, Kind::Q, 62, "But then why", 0, 0},
    {58, Kind::Q, 71, "....The answer is", 27, 27},
    {59, Kind::Q, 67, "Because you created", 9, 31},
    {60, Kind::Q, 27, "To lead us", 0, 0},
    {61, Kind::Mo, 30, "That was just", 0, 0},
    {62, Kind::Mo, 57, "I could see", 0, 0},
    {63, Kind::Q, 23, ".....Maybe that's so.", 0, 0},
    {64, Kind::Q, 51, "But what do", 0, 0},
    {66, Kind::Q, 52, "This is the", 28, 22},
    {67, Kind::Q, 29, "The writing is", 0, 0},
    {68, Kind::Q, 37, "Right down to", 15, 20},
    {70, Kind::Mo, 13, ".....", 0, 0},
    {71, Kind::Q, 69, "Your signature heart,", 0, 0},
    {72, Kind::Mo, 13, ".....", 0, 0},
    {73, Kind::Mo, 13, ".....", 0, 0},
    {74, Kind::Mo, 35, "...It's true, I", 0, 0},
    {75, Kind::Sa, 12, "!?", 0, 0},
    {76, Kind::Fu, 25, "It-It can't be...", 0, 0},
    {77, Kind::Na, 18, "Momiji...", 0, 0},
    {78, Kind::Q, 44, "Momiji... Why would", 0, 0},
    {80, Kind::Mo, 13, ".....", 0, 0},
    {81, Kind::Mo, 39, "Because I want", 0, 0},
    {82, Kind::Mo, 57, "I... have the", 18, 24},
    {83, Kind::Mo, 57, "If Aoi and", 0, 0},
    {84, Kind::Mo, 30, "I could go", 0, 0},
    {85, Kind::Mo, 30, "Don't you understand!?", 0, 0},
    {86, Kind::Mo, 55, "The kind of", 0, 0},
    {87, Kind::Mo, 51, "If I don't", 0, 0},
    {88, Kind::Mo, 81, "If my grades", 0, 0},
    {89, Kind::Mo, 47, "How can they", 0, 0},
    {90, Kind::Mo, 46, "My grades at", 0, 0},
    {91, Kind::Mo, 75, "But no matter", 0, 0},
    {92, Kind::Mo, 99, "So when I", 0, 0},
    {93, Kind::Mo, 51, "I'd have the", 0, 0},
    {94, Kind::Mo, 66, "And for the", 0, 0},
    {95, Kind::Mo, 44, "Without that my", 0, 0},
    {96, Kind::Mo, 30, ".....sniff..sniff.....", 0, 0},
    {98, Kind::N, 31, "With that, Momiji", 0, 0},
    {99, Kind::N, 49, "And the truth", 0, 0},
    {100, Kind::N, 46, "A parent's warped", 0, 0},
    {101, Kind::N, 66, "Maybe in some", 0, 0},
    {103, Kind::N, 94, "As the months", 0, 0},
    {104, Kind::N, 6, "But...", 0, 0},
    {105, Kind::N, 91, "Even now, whenever", 0, 0},
    {106, Kind::N, 33, "that by chance", 0, 0},
    {107, Kind::N, 20, "and from her", 0, 0},
    {108, Kind::N, 25, "sleepy Aoi will", 0, 0},
};

// The last row is step 108, so the chapter ends at 109. The five gaps in the table don't matter to
// this number, as it follows the step numbers and not the number of rows.
const int kEndStep = 109;  // the end check shows no line

using Story04Lines = StoryLines;

}  // namespace

// These tests see each row alone: a row whose red pair became 0, 0 is still a well-formed row to
// them, which is why the total is counted separately below.
INSTANTIATE_TEST_SUITE_P(Story04, ChapterLines, ::testing::Values(Chapter{kFile, kRows, kEndStep}));

// A row whose red was lost from the table would pass the red checks unseen.
TEST_F(Story04Lines, TwentyEightLinesShowRedLetters) {
    // Counts by the length of the red, not by its start, because a red run may begin at letter 0.
    // The number is exact: giving a line red letters, or taking them away, means changing it
    // together with the row.
    EXPECT_EQ(std::count_if(kRows.begin(), kRows.end(), [](const StoryLine& row) { return row.redCount > 0; }), 28);
}

// Lines the final chapter quotes from earlier chapters, to catch the killer
// by them: the four friends' words about the alarm clock (chapter 1 steps 60
// to 63) and the hero's request that found the diary (chapter 2 step 6,
// which step 50 calls "all I asked you back then"). Each is word for word.
TEST_F(Story04Lines, QuotedLinesRepeatTheEarlierChaptersWordForWord) {
    // Each entry pairs a step of this chapter with the file and step it repeats. The four alarm
    // clock lines keep their order, 46 steps apart: 14 + 46 = 60 up to 17 + 46 = 63. The request
    // is the one quote from story01, and its rows in the two tables agree as well: 40 letters, red
    // from 22 for 16.
    const struct {
        int step;
        const char* file;
        int quoted;
    } quotes[] = {
        {14, "story00", 60}, {15, "story00", 61}, {16, "story00", 62}, {17, "story00", 63}, {51, "story01", 6}};
    // A quote that fails doesn't stop the loop, so the remaining ones are still compared.
    for (const auto& quote : quotes) {
        // Two empty lines would be equal, and the comparison below would pass without having
        // compared any words. The source must therefore hold text first.
        EXPECT_FALSE(StoryText::line(quote.file, quote.quoted).empty()) << quote.file << " step " << quote.quoted;
        // The full line is compared, speaker's name included, so a quote given to a different
        // friend fails even when the words match.
        EXPECT_EQ(StoryText::line(kFile, quote.step), StoryText::line(quote.file, quote.quoted))
            << "step " << quote.step;
    }
}
