/*
 * Defines the shared constants and the riddle tables, which start out empty.
 */
#include "data/ConstantsDeal.h"

// Running totals: unlock number 1 opens 27 riddles, 18 more than number 0, and the last entry, 99,
// is the full count.
const int ConstantsDeal::quizNumList[5] = {9, 27, 45, 72, 99};
const int ConstantsDeal::quizNumListCount = 5;
const float ConstantsDeal::appVerstion = 0.0f;
const float ConstantsDeal::bgmVolume = 1.0f;
const float ConstantsDeal::effectVolume = 0.8f;
const std::string ConstantsDeal::STORE_URL = "https://play.google.com/store/apps/details?id=com.velmorastudio.velmora";

std::vector<std::string> ConstantsDeal::quizStatementList;
std::vector<std::string> ConstantsDeal::normalHintList;
std::vector<std::string> ConstantsDeal::ultimateHintList;
std::vector<std::string> ConstantsDeal::answerExplainList;
std::vector<std::vector<std::string>> ConstantsDeal::answerList;
