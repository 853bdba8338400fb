/*
 * Describes chapter 3 as one table of expected lines and passes it, with the chapter's file name
 * and its end step, to the shared ChapterLines tests. It has no tests of its own, so a change to
 * the script's wording, speakers or red letters has to be followed in the rows, and a change to
 * its length in the end step too.
 */
#include "story/StoryLineChecks.h"

// Chapter 3 (STUDY ABROAD): every step's line as the chapter script plays it.
namespace {

// The columns are those of chapter 2's table: step, kind, letters, first words, red start, red
// count. A start of 0 doesn't by itself mean that a line has no red; the count decides. Step 4 has
// 0 and 12, which colours "Study abroad" and leaves the question mark, the thirteenth letter,
// plain. Step 46 has 5 and 5: "That " fills letters 0 to 4, so "trick" is red. Steps 9 and 31 have
// no row.
const std::vector<StoryLine> kRows = {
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
    {15, Kind::Na, 84, "That's right, Sakurako,", 33, 38},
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
    {41, Kind::N, 20, "But something's", 0, 0},
    {42, Kind::N, 41, "Things were going", 0, 0},
    {43, Kind::N, 49, "The conversation provided", 26, 8},
    {44, Kind::N, 53, "Perhaps I found", 0, 0},
    {45, Kind::N, 49, "When the answer", 0, 0},
    {46, Kind::N, 27, "That trick will", 5, 5},
};

// One past the last row, 46 + 1. A step added at the end of the table moves this number along with
// it.
const int kEndStep = 47;  // the end check: no line from here on

}  // namespace

// The name before the suite keeps this chapter's runs apart from those of the other chapters,
// which use the same ChapterLines tests in the same way.
INSTANTIATE_TEST_SUITE_P(Story02, ChapterLines, ::testing::Values(Chapter{"story02", kRows, kEndStep}));
