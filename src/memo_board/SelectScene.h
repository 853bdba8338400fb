#pragma once

#include "frame/BaseScene.h"

namespace engine {
class ScrollView;
class Sprite;
}  // namespace engine

class ScrollLayer;

// The memo board, the game's hub: the open riddles as a scrolling grid of
// memos, the next-story button below them, and the prompts for an opinion of
// the app. The grid is rebuilt from the progress store every time the board
// comes on screen.
class SelectScene : public BaseScene {
public:
    static engine::Scene* createScene();
    static SelectScene* create() { return engine::createWith<SelectScene>(); }
    bool init() override;
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

    // The board's own touch listener: a memo opens on a short tap only.
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    // The memo grid.
    void insertScrollView();
    void insertMemo();
    void pushMemoButton(engine::Ref* sender, TouchType type);

    // Below the last memo: the arrow and the next-story button.
    void insertToNextStoryArrow(int i);
    void insertNextStoryButton(int i);
    void pushNextStoryOnButton(engine::Ref* sender, TouchType type);
    void pushNextStoryOffButton(engine::Ref* sender, TouchType type);
    void displayCannotGoStoryPopup();

    // The questionnaire, the review request and the thank-you.
    void showAnketo();
    void pushAnketoBtn(engine::Ref* sender, TouchType type);
    void showReviewPromoteChoice();
    void pushReviewBtn(engine::Ref* sender, TouchType type);
    void showThanksReview();

    ScrollLayer* getContentLayer() const { return contentLayer; }
    engine::ScrollView* getScrollView() const { return scrollView; }
    engine::Sprite* getArrow() const { return arrow; }
    int getSelectedMemo() const { return selectedMemo; }

private:
    void clearContent();

    engine::Sprite* arrow = nullptr;
    // The memo whose button reported a completed press in this touch, or -1.
    int selectedMemo = -1;
    engine::Vec2 touchDownPoint;
    engine::Vec2 touchUpPoint;
    ScrollLayer* contentLayer = nullptr;
    engine::ScrollView* scrollView = nullptr;
    // OK on the review request is waiting to show the thank-you.
    bool thanksPending = false;
};
