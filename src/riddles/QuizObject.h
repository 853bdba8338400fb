#pragma once

#include <string>

// The record of one riddle, copied from the riddle tables.
class QuizObject {
public:
    // n must be 0 to 98.
    explicit QuizObject(int n);

    const int quizNumber;
    const std::string quizStatement;
    const std::string normalHint;
    const std::string ultimateHint;
};
