/*
 * Checks how the player's progress is kept, by calling OrrinDefaults and reading or writing the
 * same keys directly in the SettingsStore beneath it. The key names are therefore part of what is
 * tested. Calling configure() on the same save folder stands for a restart: what is read
 * afterwards must already have been saved. Riddles count from 0, and unlockBlockNum decides how
 * many of them are open.
 */
#include "data/ConstantsDeal.h"
#include "data/OrrinDefaults.h"
#include "engine/store/SettingsStore.h"
#include "support/EngineFixture.h"

namespace {
class Progress : public EngineFixture {
protected:
    OrrinDefaults& defaults = OrrinDefaults::getInstance();
    // Both ends are included: solve(0, 7) marks eight riddles and solve(8, 8) marks one.
    void solve(int from, int to) {
        for (int n = from; n <= to; ++n) defaults.doTrueTheQuizIsSolved(n);
    }
};
}  // namespace

TEST_F(Progress, TheFirstLaunchIsAnsweredOnceAndSurvivesARestart) {
    // Asking is also a write: the first call answers true and records that it was asked, so a
    // caller must keep the answer if it needs it twice.
    EXPECT_TRUE(defaults.checkAppFirstLaunch());
    EXPECT_FALSE(defaults.checkAppFirstLaunch());
    engine::SettingsStore::configure(saveFolder());  // a new process on the same folder
    EXPECT_FALSE(defaults.checkAppFirstLaunch());
}

TEST_F(Progress, FirstLaunchDataCoversEveryRiddleAndNothingElse) {
    defaults.initAppData();
    engine::SettingsStore* store = engine::SettingsStore::getInstance();
    for (int n = 0; n < 99; ++n) {
        EXPECT_TRUE(store->hasKey("quizSolved" + std::to_string(n)));
        EXPECT_TRUE(store->hasKey("normalHint" + std::to_string(n)));
        EXPECT_TRUE(store->hasKey("ultiHint" + std::to_string(n)));
    }
    EXPECT_FALSE(store->hasKey("quizSolved99"));
    // A riddle without a stored key reads as unsolved.
    EXPECT_FALSE(defaults.loadTheQuizIsSolved(99));
    EXPECT_FALSE(store->hasKey("unlockBlockNum"));
    EXPECT_TRUE(store->hasKey("appVersion"));
}

TEST_F(Progress, KeyNamesComeFromTablesOf151) {
    EXPECT_EQ(OrrinDefaults::returnQuizSolveKeyName(0), "quizSolved0");
    EXPECT_EQ(OrrinDefaults::returnQuizSolveKeyName(150), "quizSolved150");
    // The valid indexes are 0 to 150. Anything outside them shares the single "-1" key, so the
    // tables are not read past their ends.
    EXPECT_EQ(OrrinDefaults::returnQuizSolveKeyName(151), "quizSolved-1");
    EXPECT_EQ(OrrinDefaults::returnQuizSolveKeyName(-5), "quizSolved-1");
    EXPECT_EQ(OrrinDefaults::returnNormalHintKeyName(-5), "normalHint-1");
    EXPECT_EQ(OrrinDefaults::returnUltimateHintKeyName(151), "ultiHint-1");
    EXPECT_EQ(OrrinDefaults::returnUltimateHintKeyName(98), "ultiHint98");
}

TEST_F(Progress, ABlockIsCompleteOnlyWhenEveryListedRiddleIsSolved) {
    // With no block unlocked yet, riddles 0 to 8 are open, so eight solved ones are one short.
    solve(0, 7);
    EXPECT_FALSE(defaults.checkStageAllQuizSolved());
    solve(8, 8);
    EXPECT_TRUE(defaults.checkStageAllQuizSolved());  // later riddles do not matter

    defaults.doPlusOneUnlockNum();
    // One unlock opens 27 riddles, 0 to 26. All are now solved until number 3, from the first
    // block, is taken back.
    solve(9, 26);
    engine::SettingsStore::getInstance()->setBoolForKey("quizSolved3", false);
    EXPECT_FALSE(defaults.checkStageAllQuizSolved());  // earlier blocks count too
    defaults.doTrueTheQuizIsSolved(3);
    EXPECT_TRUE(defaults.checkStageAllQuizSolved());
}

TEST_F(Progress, TheOpenRiddleCountFollowsTheUnlockNumber) {
    // Running totals and not block sizes: the blocks hold 9, 18, 18, 27 and 27 riddles.
    const int expected[] = {9, 27, 45, 72, 99};
    for (int u = 0; u < 5; ++u) {
        engine::SettingsStore::getInstance()->setIntegerForKey("unlockBlockNum", u);
        EXPECT_EQ(defaults.loadQuizNumByUnlockNum(), expected[u]);
    }
    // Past the table (the ending's 5, or a hand-edited store) reads the last block.
    engine::SettingsStore::getInstance()->setIntegerForKey("unlockBlockNum", 5);
    EXPECT_EQ(defaults.loadQuizNumByUnlockNum(), 99);
    EXPECT_TRUE(defaults.checkIfClearStory());
}

TEST_F(Progress, CountersAndFlagsAreWrittenThroughAtOnce) {
    defaults.countupIndication();
    defaults.countupIndication();
    defaults.doTrueTheNormalHintFlag(4);
    defaults.changeDisplayReviewFlag(true);
    engine::SettingsStore::configure(saveFolder());  // what a new process would read
    EXPECT_EQ(defaults.loadIndication(), 2);
    EXPECT_TRUE(defaults.loadOpenedNormalHintFlag(4));
    EXPECT_FALSE(defaults.loadOpenedUltimateHintFlag(4));
    EXPECT_TRUE(defaults.loadDisplayReviewFlag());
    defaults.countupReset();
    EXPECT_EQ(defaults.loadIndication(), 0);
}

TEST_F(Progress, StoredNumbersOutOfRangeReadAsTheNearestSaneValue) {
    engine::SettingsStore* store = engine::SettingsStore::getInstance();
    store->setIntegerForKey("indication", INT32_MAX);
    EXPECT_EQ(defaults.loadIndication(), 99);
    // Adding one to a raw INT32_MAX would overflow, so the count has to be limited before it is
    // raised. It stays at 99.
    defaults.countupIndication();  // no overflow: the board's interstitial still comes
    EXPECT_EQ(defaults.loadIndication(), 99);
    store->setIntegerForKey("indication", -4);
    EXPECT_EQ(defaults.loadIndication(), 0);
    store->setIntegerForKey("unlockBlockNum", INT32_MAX);
    // The unlock number is held between 0 and 5, and 5 is also where raising it stops.
    EXPECT_EQ(defaults.loadUnlockNum(), 5);
    defaults.doPlusOneUnlockNum();
    EXPECT_EQ(defaults.loadUnlockNum(), 5);
    store->setIntegerForKey("unlockBlockNum", -1);
    EXPECT_EQ(defaults.loadUnlockNum(), 0);
}
