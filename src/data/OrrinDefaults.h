#pragma once

#include <string>

namespace engine {
class SettingsStore;
}

// The player's progress, kept in the engine's settings store. Holds no data
// of its own; every write is followed at once by a flush.
class OrrinDefaults {
public:
    // The progress store of the running program, over the store's instance.
    static OrrinDefaults& getInstance();

    static const std::string keyNameIsUnlockBlockNum;
    static const std::string keyNameIsIndication;
    static const std::string keyNameIsAppFirstLaunch;
    static const std::string keyNameIsAppVersion;
    static const std::string keyNameIsDoneReviewFlag;
    static const std::string keyNameIsDisplayReviewFlag;
    static const std::string keyNameIsNextStoryFlag;      // declared, never used
    static const std::string keyNameIsBonusTutorialFlag;  // declared, never used

    // Key names for riddles 0..150; any other n gives the "-1" names.
    static const std::string& returnQuizSolveKeyName(int n);
    static const std::string& returnNormalHintKeyName(int n);
    static const std::string& returnUltimateHintKeyName(int n);

    void initAppData();
    bool checkAppFirstLaunch();
    // The unlock number once the final chapter has ended (the ending).
    static constexpr int kEndingUnlockNum = 5;
    // The stored unlock number, read as 0 to 5.
    int loadUnlockNum();
    void doPlusOneUnlockNum();
    int loadQuizNumByUnlockNum();
    bool loadTheQuizIsSolved(int n);
    void doTrueTheQuizIsSolved(int n);
    bool loadOpenedNormalHintFlag(int n);
    void doTrueTheNormalHintFlag(int n);
    bool loadOpenedUltimateHintFlag(int n);
    void doTrueTheUltimateHintFlag(int n);
    int loadIndication();
    void countupIndication();
    void countupReset();
    static bool checkAnswerCorrect(int n, const std::string& answer);
    bool checkStageAllQuizSolved();
    bool checkIfClearStory();
    bool loadDoneReviewFlag();
    void doTrueDoneReviewFlag();
    bool loadDisplayReviewFlag();
    void changeDisplayReviewFlag(bool value);

private:
    OrrinDefaults() = default;
    engine::SettingsStore& store();
    void writeBool(const std::string& key, bool value);
    void writeInt(const std::string& key, int value);
};
