/*
 * Keeps the player's progress in the engine's settings store and holds no copy of its own: loads
 * ask the store each time and writes end in a flush. Riddle n has three flags, under keys built
 * from its number, and the unlock number decides through quizNumList how many riddles are open.
 * Counts read back are clamped, so a damaged store can't push them out of range. At launch
 * checkAppFirstLaunch() comes first, then initAppData() if it returned true.
 */
#include "data/OrrinDefaults.h"

#include <array>

#include "data/ConstantsDeal.h"
#include "engine/store/SettingsStore.h"

namespace {
constexpr int kKeyTableSize = 151;

// Building the names once lets the lookups return references instead of making a new string per
// call.
std::array<std::string, kKeyTableSize> makeTable(const std::string& prefix) {
    std::array<std::string, kKeyTableSize> table;
    for (int n = 0; n < kKeyTableSize; ++n) table[n] = prefix + std::to_string(n);
    return table;
}

// quizNumList has an entry for unlock numbers 0..4 only; a stored number
// outside that (a damaged or hand-edited store, or the ending's 5) reads the
// nearest block instead of memory past the table.
int openRiddleCount(int unlock) {
    // Unlock number 1 gives 27, 5 gives 99 and -1 gives 9.
    const int last = ConstantsDeal::quizNumListCount - 1;
    return ConstantsDeal::quizNumList[unlock < 0 ? 0 : unlock > last ? last : unlock];
}

// Stored counts outside what the game ever writes (a damaged or hand-edited
// store) read as the nearest sane value, so no count can run past its range.
constexpr int kMaxIndication = 99;

int clamped(int value, int most) { return value < 0 ? 0 : value > most ? most : value; }

// `outside` has to outlive the call, since a reference to it may be returned. Numbers out of range
// share that one key, which is apart from the keys in the table.
const std::string& keyName(const std::array<std::string, kKeyTableSize>& table, const std::string& outside, int n) {
    return n >= 0 && n < kKeyTableSize ? table[n] : outside;
}

const std::array<std::string, kKeyTableSize> kSolvedKeys = makeTable("quizSolved");
const std::array<std::string, kKeyTableSize> kNormalHintKeys = makeTable("normalHint");
const std::array<std::string, kKeyTableSize> kUltimateHintKeys = makeTable("ultiHint");
const std::string kSolvedOutside = "quizSolved-1";
const std::string kNormalHintOutside = "normalHint-1";
const std::string kUltimateHintOutside = "ultiHint-1";
}  // namespace

const std::string OrrinDefaults::keyNameIsUnlockBlockNum = "unlockBlockNum";
const std::string OrrinDefaults::keyNameIsIndication = "indication";
const std::string OrrinDefaults::keyNameIsAppFirstLaunch = "appFirstLaunch";
const std::string OrrinDefaults::keyNameIsAppVersion = "appVersion";
const std::string OrrinDefaults::keyNameIsDoneReviewFlag = "reviewFlag";
const std::string OrrinDefaults::keyNameIsDisplayReviewFlag = "displayReviewFlag";
const std::string OrrinDefaults::keyNameIsNextStoryFlag = "nextStoryFlag";
const std::string OrrinDefaults::keyNameIsBonusTutorialFlag = "bonusTutorialFlag";

OrrinDefaults& OrrinDefaults::getInstance() {
    static OrrinDefaults defaults;
    return defaults;
}

engine::SettingsStore& OrrinDefaults::store() { return *engine::SettingsStore::getInstance(); }

void OrrinDefaults::writeBool(const std::string& key, bool value) {
    store().setBoolForKey(key, value);
    store().flush();
}

void OrrinDefaults::writeInt(const std::string& key, int value) {
    store().setIntegerForKey(key, value);
    store().flush();
}

const std::string& OrrinDefaults::returnQuizSolveKeyName(int n) { return keyName(kSolvedKeys, kSolvedOutside, n); }

const std::string& OrrinDefaults::returnNormalHintKeyName(int n) {
    return keyName(kNormalHintKeys, kNormalHintOutside, n);
}

const std::string& OrrinDefaults::returnUltimateHintKeyName(int n) {
    return keyName(kUltimateHintKeys, kUltimateHintOutside, n);
}

void OrrinDefaults::initAppData() {
    store().setFloatForKey(keyNameIsAppVersion, ConstantsDeal::appVerstion);
    store().flush();
    // The last total, 99, covers every riddle. The 297 flags are set with one flush after the
    // loop, where writeBool() would flush for each. The unlock number and the indication count
    // aren't reset here.
    const int total = ConstantsDeal::quizNumList[ConstantsDeal::quizNumListCount - 1];
    for (int n = 0; n < total; ++n) {
        store().setBoolForKey(returnQuizSolveKeyName(n), false);
        store().setBoolForKey(returnNormalHintKeyName(n), false);
        store().setBoolForKey(returnUltimateHintKeyName(n), false);
    }
    store().flush();
}

// Asking changes the answer: a missing key counts as a first launch, and the flag is then written
// as false, so a second call returns false.
bool OrrinDefaults::checkAppFirstLaunch() {
    const bool first = store().getBoolForKey(keyNameIsAppFirstLaunch, true);
    if (first) writeBool(keyNameIsAppFirstLaunch, false);
    return first;
}

int OrrinDefaults::loadUnlockNum() {
    // 0 to 4 while chapters remain, 5 once the final chapter has ended; a
    // hand-edited store outside that plays as the nearest of them.
    return clamped(store().getIntegerForKey(keyNameIsUnlockBlockNum, 0), kEndingUnlockNum);
}

void OrrinDefaults::doPlusOneUnlockNum() {
    // Clamped on load and again after adding: 5 stays 5, while a stored -3 loads as 0 and is
    // written back as 1.
    writeInt(keyNameIsUnlockBlockNum, clamped(loadUnlockNum() + 1, kEndingUnlockNum));
}

int OrrinDefaults::loadQuizNumByUnlockNum() { return openRiddleCount(loadUnlockNum()); }

bool OrrinDefaults::loadTheQuizIsSolved(int n) { return store().getBoolForKey(returnQuizSolveKeyName(n), false); }

void OrrinDefaults::doTrueTheQuizIsSolved(int n) { writeBool(returnQuizSolveKeyName(n), true); }

bool OrrinDefaults::loadOpenedNormalHintFlag(int n) { return store().getBoolForKey(returnNormalHintKeyName(n), false); }

void OrrinDefaults::doTrueTheNormalHintFlag(int n) { writeBool(returnNormalHintKeyName(n), true); }

bool OrrinDefaults::loadOpenedUltimateHintFlag(int n) {
    return store().getBoolForKey(returnUltimateHintKeyName(n), false);
}

void OrrinDefaults::doTrueTheUltimateHintFlag(int n) { writeBool(returnUltimateHintKeyName(n), true); }

int OrrinDefaults::loadIndication() {
    return clamped(store().getIntegerForKey(keyNameIsIndication, 0), kMaxIndication);
}

void OrrinDefaults::countupIndication() {
    // Once at 99 the count stays there until countupReset().
    writeInt(keyNameIsIndication, clamped(loadIndication() + 1, kMaxIndication));
}

void OrrinDefaults::countupReset() { writeInt(keyNameIsIndication, 0); }

bool OrrinDefaults::checkAnswerCorrect(int n, const std::string& answer) {
    // A negative or too large number, or a table not yet loaded, gives false rather than reading
    // past the list.
    if (n < 0 || n >= static_cast<int>(ConstantsDeal::answerList.size())) return false;
    // The match is byte for byte, so case and spaces count.
    for (const std::string& accepted : ConstantsDeal::answerList[n])
        if (accepted.size() == answer.size() && accepted == answer) return true;
    return false;
}

bool OrrinDefaults::checkStageAllQuizSolved() {
    // Covers every riddle opened so far, not just the newest block: at unlock number 1, riddles 0
    // to 26. The first unsolved one ends the search.
    const int open = openRiddleCount(loadUnlockNum());
    for (int k = 0; k < open; ++k)
        if (!loadTheQuizIsSolved(k)) return false;
    return true;
}

// Riddle counts can't tell this, as unlock numbers 4 and 5 both open 99; only the step past 4
// marks the ending.
bool OrrinDefaults::checkIfClearStory() { return loadUnlockNum() > 4; }

bool OrrinDefaults::loadDoneReviewFlag() { return store().getBoolForKey(keyNameIsDoneReviewFlag, false); }

void OrrinDefaults::doTrueDoneReviewFlag() { writeBool(keyNameIsDoneReviewFlag, true); }

bool OrrinDefaults::loadDisplayReviewFlag() { return store().getBoolForKey(keyNameIsDisplayReviewFlag, false); }

void OrrinDefaults::changeDisplayReviewFlag(bool value) { writeBool(keyNameIsDisplayReviewFlag, value); }
