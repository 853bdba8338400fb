#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

// The checks every chapter's story lines get. A chapter script hands each
// line's red range straight to the text window, so a line a letter too long,
// or opening with other words, moves the clue off its word; a friend's tag in
// the wrong line lights the wrong friend. A chapter's test file holds the
// table of its steps and puts it through the checks of ChapterLines:
//     INSTANTIATE_TEST_SUITE_P(Story00, ChapterLines, ::testing::Values(Chapter{"story00", kRows}));

// How a line is written: narration; the hero's words in quotes; a memo in
// capitals; a diary entry under its day ("5 days ago) ", "Last night) ");
// a friend's words after her tag ("Sakurako) ").
enum class Kind { N, Q, M, D, Sa, Na, Mo, Fu };

// One step of a chapter script that puts a line into the text window.
struct StoryLine {
    int step;
    Kind kind;
    size_t chars;         // length of the whole line, tag, day and quotes included
    const char* opening;  // first words after the tag, the day or the opening quote
    size_t redStart;      // letters shown in red: index and count (0, 0 for none)
    size_t redCount;
};

struct Chapter {
    const char* file;  // "story00"
    std::vector<StoryLine> rows;
    int endStep = 0;  // the step of the end check, which shows no line (0: not noted)
};
void PrintTo(const Chapter& chapter, std::ostream* out);

// The story lines of content/story, loaded for each test.
class StoryLines : public ::testing::Test {
protected:
    void SetUp() override;
};

// The table checks (StoryLineChecks.cpp), run on each chapter given to it.
class ChapterLines : public StoryLines, public ::testing::WithParamInterface<Chapter> {};

// Every key of content/story/<file>.txt, in the order of its lines.
std::vector<std::string> keysOf(const std::string& file);

bool startsWith(const std::string& text, const std::string& head);
