/*
 * Gives the shared ChapterLines tests their expected values for this chapter as one table, and
 * adds a test of its own for the diary. Table and loaded text meet by step number: a row says what
 * the line stored under that step must look like. The rows hold a line's first words without the
 * speaker or day in front of them, so the day of a diary entry can't be read off the table. The
 * second test therefore fetches those lines through StoryText and looks at how they start.
 */
#include <string>
#include <utility>

#include "story/StoryLineChecks.h"
#include "story/StoryText.h"

// Chapter 2 (the diary): the line of every step as the script shows it.
// Chapter 4 reads the entry of four days ago out again (checked there).
namespace {

// The name under which StoryText keeps this chapter. It runs one behind the chapter number, so
// story01 is chapter 2.
const char* const kFile = "story01";

// A row is the step, the kind, the letters of the whole line, its first words, where the red
// begins and how many letters are red. The red start counts from zero: in step 60 "...lies " takes
// letters 0 to 7, so the red begins at 8 with "Aoi's", and 8 + 12 ends inside the 21 letters. A
// pair of zeros means no red. Steps 5 and 11 have no row.
const std::vector<StoryLine> kRows = {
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
    {17, Kind::Na, 27, "Well, I suppose...", 0, 0},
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
    {60, Kind::N, 21, "...lies Aoi's", 8, 12},
    {61, Kind::N, 19, "In the next", 0, 0},
    {62, Kind::N, 29, "I'll definitely find", 21, 5},
};

using Story01Lines = StoryLines;

}  // namespace

// The end step is left out here, so Chapter's default for it applies, while the later chapters
// pass theirs.
INSTANTIATE_TEST_SUITE_P(Story01, ChapterLines, ::testing::Values(Chapter{kFile, kRows}));

// The reasoning of later chapters rests on which day each entry carries:
// the two entries about Sakurako are five and four days old, Aoi's own
// pages are from the night before she died.
TEST_F(Story01Lines, DiaryEntriesCarryTheirDays) {
    // All eleven Kind::D rows of the table are listed: two, three and six steps for the three
    // days. A diary step added to the table needs its day here as well. The bracket and the space
    // belong to the compared text.
    const std::pair<int, const char*> days[] = {
        {26, "5 days ago) "}, {27, "5 days ago) "}, {37, "4 days ago) "}, {38, "4 days ago) "},
        {39, "4 days ago) "}, {46, "Last night) "}, {47, "Last night) "}, {48, "Last night) "},
        {49, "Last night) "}, {50, "Last night) "}, {51, "Last night) "},
    };
    // EXPECT lets the loop go on after a wrong day, so one run names every step that is off, with
    // the text it found.
    for (const auto& [step, day] : days)
        EXPECT_TRUE(startsWith(StoryText::line(kFile, step), day))
            << "step " << step << ": " << StoryText::line(kFile, step);
}
