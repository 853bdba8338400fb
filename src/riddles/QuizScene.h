#pragma once

#include <memory>
#include <string>

#include "engine/ads/AdService.h"
#include "engine/ui/EditBox.h"
#include "frame/BaseScene.h"
#include "riddles/QuizObject.h"

namespace engine {
class Label;
class ScrollView;
class Sprite;
}  // namespace engine

class ScrollLayer;

// The screen of one riddle: the memo with the riddle picture, the statement,
// SOLVE (the answer popup) and HINT (the hint popup). A correct answer is
// recorded and replaces the picture with the explanation. The back icon and
// the back key pop the screen. It listens to the ad plug-in for the video
// that opens the second hint.
class QuizScene : public BaseScene, public engine::EditBoxDelegate, public engine::AdListener {
public:
    // A new scene holding the screen of riddle n (0 to 98).
    static engine::Scene* createScene(int n);
    static QuizScene* create(int n) { return engine::createWith<QuizScene>(n); }

    QuizScene() = default;
    ~QuizScene() override;
    // The engine layer's initialisation alone; the game uses init(n).
    bool init() override;
    bool init(int n);
    void onExit() override;

    // The answer box's events only write a trace line; Return submits nothing.
    void editBoxEditingDidBegin(engine::EditBox* box) override;
    void editBoxEditingDidEnd(engine::EditBox* box) override;
    void editBoxTextChanged(engine::EditBox* box, const std::string& text) override;
    void editBoxReturn(engine::EditBox* box) override;

    // Ad events, received once HINT② has made this screen the listener.
    void onAdLoaded(const std::string& name) override;
    void onAdFailedToLoad(const std::string& name, const std::string& message) override;
    void onAdWillAppear(const std::string& name) override;
    void onAdClosed(const std::string& name) override;
    void onAdWillDisappear(const std::string& name) override;
    void onAdLeftApplication(const std::string& name) override;
    void onAdRewarded(const std::string& name, const std::string& currency, double amount) override;

    // Button handlers; each acts when the finger is lifted inside its button.
    void pushAnswerButton(engine::Ref* sender, TouchType type);
    void pushHintButton(engine::Ref* sender, TouchType type);
    void pushOkButton(engine::Ref* sender, TouchType type);
    void pushNormalHintButton(engine::Ref* sender, TouchType type);
    void pushUltimateHintButton(engine::Ref* sender, TouchType type);

    // The riddle view, built once by init(n).
    void insertScrollView();
    void insertQuizMemo();
    void insertQuizIllust();
    void insertQuizStatement();
    void insertAnswerButton();
    void insertHintButton();

    void displayAnswerPopup();
    void displayAnswerExplain();
    void displayCorrectPopup();
    void displayIncorrectPopup();
    // Builds the hint popup in the next action step, never inside the caller.
    void displayHintPopup(float unused = 0);
    void showNetworkError();

    engine::Sprite* getQuizIllust() const { return quizIllust; }
    engine::Label* getAnswerExplainLabel() const { return answerExplainLabel; }
    ScrollLayer* getScrollLayer() const { return scrollLayer; }

private:
    void stopListeningToAds();
    void buildHintPopup();
    // Records the next closed hint: the first, or the second once the first is open.
    void openNextHint();
    // Title and CLOSE of the correct and incorrect popups.
    void displayResultPopup(const std::string& title, float closeCaptionSize);
    // A text of the content layer at `depth` units below the content's top.
    engine::Vec2 atDepth(float x, float depth) const;

    int quizNumber = 0;
    engine::Sprite* quizMemo = nullptr;
    engine::Sprite* quizIllust = nullptr;  // null once the explanation replaced it
    std::unique_ptr<QuizObject> quizObject;
    // The box of the open answer popup; only read by that popup's OK button.
    engine::EditBox* answerEditBox = nullptr;
    engine::ScrollView* scrollView = nullptr;
    ScrollLayer* scrollLayer = nullptr;
    engine::Label* answerExplainLabel = nullptr;  // shown once, however often SOLVE is pressed
};
