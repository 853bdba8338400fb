#pragma once

#include <string>

#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Widget.h"

namespace engine {
class Button;
}

class ModalLayerBlack;
class OrrinDefaults;

// The frame every screen shares: the visible area captured at creation, the
// progress store, the background, the header icons, the footer banner, the
// back key, the moves between screens, music and effects, and the popup wall.
class BaseScene : public engine::Layer {
public:
    using TouchType = engine::Widget::TouchEventType;

    BaseScene();
    ~BaseScene() override;
    // The footer-banner check; runs only where a screen schedules it.
    void update(float dt) override;
    bool init() override;
    // The device back key pops the running scene.
    void onKeyReleased(engine::KeyCode key, engine::Event* event) override;

    void hideFooter();
    void insertBackIcon();
    void insertHistoryIcon();
    void insertBackgroundImage(const std::string& file);
    void moveToSelectScene();
    void moveStorySceneByUnlockNum();
    static std::string trim(const std::string& text, const char* chars);

    // Music and effects.
    void preloadSoundData();
    void startBgm(const char* file);
    void graduallyStopBgm(const char* next);
    void soundPushButton();
    void soundQuizCorrect();
    void soundQuizIncorrect();

    // The popup wall.
    void displayBlackWall();
    void removeBlackLayer();
    void pushCloseButton(engine::Ref* sender, TouchType type);

    void pushBackButton(engine::Ref* sender, TouchType type);
    // Pops the running screen, unless a scene change is pending or it is the
    // last screen on the stack.
    void popScreen();
    void pushStoryIconButton(engine::Ref* sender, TouchType type);

    ModalLayerBlack* getBlackWall() const { return blackWall; }
    bool isFooterShown() const { return footerFlag; }

protected:
    // Binds a key listener (scene-graph priority) to onKeyReleased.
    void listenToKeys();

    ModalLayerBlack* blackWall = nullptr;
    engine::Size visibleSize;
    engine::Vec2 visibleOrigin;
    engine::Sprite* backgroundImage = nullptr;
    bool footerFlag = false;
    std::string nextBgmName;
    OrrinDefaults& defaults;

    // The story screens' full-screen pictures.
    engine::Sprite* aoiRoomImage = nullptr;
    engine::Sprite* aoiSmileImage = nullptr;
    engine::Sprite* catchMemo00Image = nullptr;
    engine::Sprite* catchMemo01Image = nullptr;
    engine::Sprite* catchMemo02Image = nullptr;
    engine::Sprite* catchMemo03Image = nullptr;
    engine::Sprite* catchMemo04Image = nullptr;
    engine::Sprite* catchMemo05Image = nullptr;
    engine::Sprite* memoOrderImage = nullptr;
    engine::Sprite* aoiColorImage = nullptr;
    engine::Sprite* aoiDownImage = nullptr;
    engine::Sprite* momijiMemoImage = nullptr;
    engine::Sprite* memoCompareImage = nullptr;
    engine::Sprite* momijiCryImage = nullptr;

    // Puts a new screen into a new engine scene of its own; null stays null.
    static engine::Scene* sceneWith(BaseScene* screen);

private:
    void fadeStep();
    bool footerAsked = false;  // this screen showed the banner (not hid it)
    // A header icon at z 5, 72 units wide, 50 units below the top (and the
    // safe-area margin); x in units from the left, anchorX 0 left or 1 right.
    engine::Button* insertHeaderIcon(const char* picture, float anchorX, float x);
};
