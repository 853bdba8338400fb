/*
 * Plays single riddles through the real screen, by taps, typed text and the back key, and checks
 * what the player sees and what gets stored. Results are read from four places: the labels and
 * popups on the screen, the settings store, the count of sound effects, and the trace of events.
 * Tests that depend on earlier progress write the solved mark or the counter before they open the
 * riddle. From there the path runs from SOLVE through the answer box and OK to a result popup, and
 * on a correct answer to the explanation in place of the picture.
 */
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "data/ConstantsDeal.h"
#include "data/OrrinDefaults.h"
#include "engine/audio/AudioService.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/store/SettingsStore.h"
#include "frame/Length.h"
#include "frame/ModalLayerBlack.h"
#include "riddles/RiddleScreenFixture.h"
#include "riddles/ScrollLayer.h"
#include "support/Program.h"

using namespace engine;

namespace {
class Riddle : public RiddleScreen {
protected:
    static SettingsStore& store() { return *SettingsStore::getInstance(); }
    // A riddle with no stored mark counts as unsolved.
    static bool solved(int n) { return store().getBoolForKey(("quizSolved" + std::to_string(n)).c_str(), false); }
    static int indication() { return store().getIntegerForKey("indication", 0); }
    // A running total, so tests compare it with a value taken just before the action.
    static unsigned effects() { return AudioService::getInstance()->effectsPlayed(); }
    // Whether the riddle picture is still in the scrolling content.
    static bool pictureShown(QuizScene* screen) {
        // A picture pointer alone proves nothing, as the picture may have left the scrolling
        // content. Both the pointer and its place among the children are checked.
        const auto& content = screen->getScrollLayer()->getChildren();
        return screen->getQuizIllust() &&
               std::find(content.begin(), content.end(), screen->getQuizIllust()) != content.end();
    }
    static bool popupOpen(QuizScene* screen) { return screen->getBlackWall() != nullptr; }
    // Returns a character offset, not a line number, so compare results from the same trace only.
    // A missing event is reported as a failure, but the test runs on with npos.
    size_t lineOf(const std::string& trace, const std::string& event) const {
        const size_t at = trace.find(event);
        EXPECT_NE(at, std::string::npos) << event << " not traced in\n" << trace;
        return at;
    }
};
}  // namespace

TEST_F(Riddle, EachRiddleShowsItsOwnPictureOverTheMemoWithItsStatement) {
    // The first riddle, the last one and one from between.
    for (int n : {0, 41, 98}) {
        QuizScene* screen = open(n);
        ASSERT_NE(screen, nullptr);
        ASSERT_TRUE(pictureShown(screen));
        // Compares texture pointers, which relies on the cache handing back the same object for a
        // file name it has already loaded.
        EXPECT_EQ(screen->getQuizIllust()->getTexture(),
                  TextureCache::instance().addImage("quiz_image" + std::to_string(n) + ".png"))
            << "riddle " << n;
        EXPECT_TRUE(shows(ConstantsDeal::quizStatementList[n])) << "riddle " << n;
        EXPECT_TRUE(shows("SOLVE") && shows("HINT"));
        EXPECT_EQ(screen->getAnswerExplainLabel(), nullptr);
        pressBack();
    }
}

TEST_F(Riddle, TheScreenCachesTheVideoAndListensToTheBackKey) {
    open(0);
    EXPECT_NE(traced().find("ad-cache rewarded"), std::string::npos);
    pressBack();
    EXPECT_EQ(Director::getInstance()->getSceneStackSize(), 1u);
}

TEST_F(Riddle, OkWithAnEmptyBoxDoesNothing) {
    QuizScene* screen = open(0);
    tapText("SOLVE");
    ASSERT_NE(answerBox(), nullptr);
    // Counted after SOLVE, whose button makes a sound of its own, so the comparison covers OK
    // alone.
    const unsigned before = effects();
    tapText("OK");
    EXPECT_EQ(effects(), before);
    EXPECT_NE(answerBox(), nullptr);
    EXPECT_TRUE(shows("Enter your answer."));
    EXPECT_FALSE(shows("That's incorrect."));
    EXPECT_FALSE(solved(0));
    EXPECT_TRUE(popupOpen(screen));
}

TEST_F(Riddle, AWrongAnswerSaysSoAndSolveThenOffersAFreshBox) {
    // Wrong case, a trailing space (spaces are not trimmed), only trimmed characters.
    const std::vector<std::string> wrong = {"wATCH", "watch ", "\t\v\r\n", "clock"};
    QuizScene* screen = open(0);
    // The text of tabs and line ends is refused as wrong, although trimming leaves nothing of it.
    // An untouched box is ignored instead, so emptiness is judged on the text as typed.
    for (const std::string& typed : wrong) {
        SCOPED_TRACE(typed);
        const unsigned before = effects();
        answer(typed);
        EXPECT_TRUE(shows("That's incorrect."));
        EXPECT_EQ(answerBox(), nullptr);   // the result replaced the answer popup
        EXPECT_EQ(effects(), before + 2);  // SOLVE's button sound, then the incorrect sound
        EXPECT_FALSE(solved(0));
        EXPECT_EQ(indication(), 0);
        tapText("CLOSE");
        EXPECT_FALSE(popupOpen(screen));
        EXPECT_TRUE(pictureShown(screen));
        tapText("SOLVE");
        ASSERT_NE(answerBox(), nullptr);
        EXPECT_EQ(answerBox()->getText(), "");
        tapText("OK");  // empty: stays open
        ASSERT_NE(answerBox(), nullptr);
        // OK on the empty box left the popup open. It is removed directly so that the next round
        // can press SOLVE on a bare screen.
        screen->removeBlackLayer();
        frames(1);
    }
    EXPECT_NE(traced().find("effect incorrect_sound.mp3"), std::string::npos);
    EXPECT_EQ(traced().find("effect correct_sound.mp3"), std::string::npos);
}

TEST_F(Riddle, ACorrectAnswerIsRecordedCountedAndExplainedOnTheMemo) {
    // Accepted forms, with trimmed tabs and line ends around them.
    const std::vector<std::pair<int, std::string>> cases = {{0, "watch"},      {0, "Watch\n"},   {0, "\tWATCH\r\n"},
                                                            {14, "ice-cream"}, {72, "Elephant"}, {5, "6"}};
    for (const auto& [n, typed] : cases) {
        SCOPED_TRACE(typed);
        // Riddle 0 comes up three times. Without this reset its second round would find it solved,
        // and SOLVE would go straight to the explanation with no answer box.
        store().setBoolForKey(("quizSolved" + std::to_string(n)).c_str(), false);
        store().setIntegerForKey("indication", 1);
        QuizScene* screen = open(n);
        answer(typed);
        EXPECT_TRUE(solved(n));
        EXPECT_EQ(indication(), 2);
        EXPECT_TRUE(shows("Correct!"));
        EXPECT_EQ(answerBox(), nullptr);
        EXPECT_FALSE(pictureShown(screen));
        ASSERT_NE(screen->getAnswerExplainLabel(), nullptr);
        EXPECT_EQ(screen->getAnswerExplainLabel()->getString(), ConstantsDeal::answerExplainList[n]);
        tapText("CLOSE");
        EXPECT_FALSE(popupOpen(screen));
        EXPECT_TRUE(shows(ConstantsDeal::answerExplainList[n]));
        EXPECT_FALSE(pictureShown(screen));
        pressBack();
    }
    // In that order: the sound, the solved mark, the counter, the popup.
    const std::string trace = traced();
    const size_t sound = lineOf(trace, "effect correct_sound.mp3");
    const size_t mark = lineOf(trace, "store-set quizSolved0 true");
    const size_t count = lineOf(trace, "store-set indication 2");
    EXPECT_LT(sound, mark);
    EXPECT_LT(mark, count);
    // The search starts at the counter's offset, so that a popup opened earlier, such as the one
    // for typing the answer, is not taken for the result.
    EXPECT_LT(count, trace.find("popup-open", count));
}

TEST_F(Riddle, ASolvedRiddleShowsItsPictureUntilSolveShowsTheExplanation) {
    // Stored before the riddle is opened, so the screen starts out with the riddle already solved.
    store().setBoolForKey("quizSolved3", true);
    store().setIntegerForKey("indication", 1);
    QuizScene* screen = open(3);
    EXPECT_TRUE(pictureShown(screen));
    EXPECT_EQ(screen->getAnswerExplainLabel(), nullptr);
    // The first press swaps the picture for the explanation; the second finds the explanation
    // already there and must leave the same state.
    for (int press = 0; press < 2; ++press) {
        const unsigned before = effects();
        tapText("SOLVE");
        EXPECT_EQ(effects(), before + 1);  // the button sound
        EXPECT_FALSE(popupOpen(screen));
        EXPECT_FALSE(pictureShown(screen));
        ASSERT_NE(screen->getAnswerExplainLabel(), nullptr);
    }
    int explanations = 0;
    for (Node* child : screen->getScrollLayer()->getChildren())
        if (auto* label = dynamic_cast<Label*>(child))
            explanations += label->getString() == ConstantsDeal::answerExplainList[3];
    EXPECT_EQ(explanations, 1);  // pressing SOLVE again adds no second copy
    // Looking at the explanation of a solved riddle does not count it again.
    EXPECT_EQ(indication(), 1);
}

TEST_F(Riddle, TheAnswerBoxOnlyTracesItsEventsAndReturnSubmitsNothing) {
    QuizScene* screen = open(0);
    tapText("SOLVE");
    // Capture begins after SOLVE, so the output compared below holds what typing and Return print.
    // The two frames let pending events run before it is read.
    testing::internal::CaptureStdout();
    typeAnswer("wa");
    EditBox::insertText("tch");
    EditBox::pressReturn();
    frames(2);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(out,
              "editBoxEditingDidBegin\n"
              "text change\nwa\nwa\n"
              "text change\nwatch\nwatch\n"
              "editBoxEditingDidEnd\n"
              "editBoxReturn\n");
    // Return ended the editing and kept the text, but nothing was checked. The same text is
    // accepted once OK is tapped.
    EXPECT_FALSE(solved(0));
    ASSERT_NE(answerBox(), nullptr);
    EXPECT_EQ(answerBox()->getText(), "watch");
    EXPECT_TRUE(popupOpen(screen));
    tapText("OK");
    EXPECT_TRUE(solved(0));
}

TEST_F(Riddle, TheBackKeyAndTheBackIconLeaveEvenWithAPopupOpen) {
    struct Case {
        const char* popup;
        std::function<void()> openIt;
    };
    // None of these cases solves riddle 0, so SOLVE still opens the answer box in later rounds.
    // The functions run after open(0) and act on the newly opened screen.
    const std::vector<Case> cases = {
        {"answer", [this] { tapText("SOLVE"); }},
        {"incorrect", [this] { answer("nope"); }},
        {"hint", [this] { tapText("HINT"); }},
    };
    for (bool icon : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.popup) + (icon ? " (back icon)" : " (back key)"));
            QuizScene* screen = open(0);
            c.openIt();
            ASSERT_TRUE(popupOpen(screen));
            if (icon) {
                tap(at(86, 86));
            } else {
                pressBack();
            }
            frames(1);
            // One scene left means that the key or icon closed the riddle itself and not merely
            // its popup.
            EXPECT_EQ(Director::getInstance()->getSceneStackSize(), 1u);
            EXPECT_EQ(riddleOnTop(), nullptr);
        }
    }
}
