#pragma once

#include <string>
#include <vector>

// The game's fixed values, shared by every screen.
class ConstantsDeal {
public:
    // Cumulative riddle count through each block: entry u is the number of
    // riddles open at unlock number u.
    static const int quizNumList[5];
    static const int quizNumListCount;
    static const float appVerstion;
    static const float bgmVolume;
    static const float effectVolume;
    // The app's store page, opened by the review request.
    static const std::string STORE_URL;

    // The story backgrounds that a story screen can put up by value.
    enum backgroundImageName {
        aoiRoom = 0,
        aoiSmile = 1,
        catchMemo01 = 2,
        catchMemo03 = 3,
        catchMemo04 = 4,
        catchMemo05 = 5,
        memoOrder = 6,
        aoiColor = 7,
        aoiDown = 8,
    };

    // The riddle tables, row n for riddle n; filled from the content file
    // before the first screen and never changed afterwards.
    static std::vector<std::string> quizStatementList;
    static std::vector<std::string> normalHintList;
    static std::vector<std::string> ultimateHintList;
    static std::vector<std::string> answerExplainList;
    static std::vector<std::vector<std::string>> answerList;
};
