/*
 * Checks chapter 4 in two ways. Its table goes to the shared ChapterLines tests, which compare
 * each step with fixed expectations, while the test at the end compares loaded text with loaded
 * text, across two chapters. The passage read out again is therefore held both by its rows here
 * and by chapter 2's wording, and a change to it has to be made in both scripts and both tables.
 */
#include <string>
#include <utility>

#include "story/StoryLineChecks.h"
#include "story/StoryText.h"

// Chapter 4 (HEART SHAPE): every step's line as the chapter script plays it.
namespace {

// Chapter 4 is stored as story03. The name serves both the table's tests and the comparison with
// chapter 2.
const char* const kFile = "story03";

// The letter count takes in the speaker's name in front of the words. Steps 48 to 51 all show five
// dots, yet count 5, 13, 14 and 13: the first has no name before it, and the others carry eight,
// nine and eight letters more. The red start counts those letters too, so the red of step 11, at
// 8, begins with the first spoken word. Step 5 has no row.
const std::vector<StoryLine> kRows = {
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
    {25, Kind::D, 71, "I know! I'll", 0, 0},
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

// Follows the last row, 57 + 1, and has to stay there when steps are added or dropped.
const int kEndStep = 58;  // the end check: no line from here on

using Story03Lines = StoryLines;

}  // namespace

// A failure here points at one chapter's own line, whereas a failure in the test below can come
// from either of the two scripts.
INSTANTIATE_TEST_SUITE_P(Story03, ChapterLines, ::testing::Values(Chapter{kFile, kRows, kEndStep}));

// Steps 23 to 25 read chapter 2's entry of four days ago out again, word
// for word, to show it was not Aoi's.
TEST_F(Story03Lines, TheEntryOfFourDaysAgoIsReadOutAsChapterTwoHasIt) {
    // The first number is the step here, the second the step in chapter 2, 14 further on each
    // time: 23 + 14 = 37. Inserting a step in either chapter shifts one side, and the pairs must
    // be matched up again.
    const std::pair<int, int> rereads[] = {{23, 37}, {24, 38}, {25, 39}};
    // The whole text is compared, with the day in front and any line breaks, which the tables'
    // first words and letter counts could not show to be equal.
    for (const auto& [step, chapterTwoStep] : rereads)
        EXPECT_EQ(StoryText::line(kFile, step), StoryText::line("story01", chapterTwoStep)) << "step " << step;
}
