/*
 * Checks that the engine asks for a redraw when something visible changes and stays quiet
 * otherwise. The fixture puts one sprite on a running scene and settles it, so tests start with no
 * request pending. They then make a change, let frames pass and read the request flag. Rendering
 * answers a pending request, so a test that wants a fresh answer must render before it looks
 * again.
 */
#include "engine/scene/Redraw.h"

#include "engine/input/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Transition.h"
#include "engine/time/Action.h"
#include "engine/ui/Button.h"
#include "support/EngineFixture.h"
#include "support/SoftwareFrame.h"

using namespace engine;

namespace {
class Redrawing : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        scene = Scene::create();
        picture = Sprite::create("memo.png");
        picture->setPosition(Director::getInstance()->getVisibleOrigin() + Vec2(90, 160));
        scene->addChild(picture);
        Director::getInstance()->runWithScene(scene);
        settle();
    }
    // Draws, then lets a few frames pass.
    void settle() {
        frames(1);
        frame.render();
        frames(3);
    }
    // Only advances frames and reads the flag; it doesn't render, so a request raised in any of
    // these frames is still seen.
    bool redrawAfter(int count) {
        frames(count);
        return isRedrawRequested();
    }

    SoftwareFrame frame;
    Scene* scene = nullptr;
    Sprite* picture = nullptr;
};
}  // namespace

TEST_F(Redrawing, NothingIsRedrawnWhileNothingChanges) {
    EXPECT_FALSE(isRedrawRequested());
    picture->setPosition(picture->getPosition());  // the same place: nothing to draw
    picture->setOpacity(255);
    EXPECT_FALSE(redrawAfter(30));
    // The timer fires during the 30 frames, which shows that running a callback alone doesn't
    // count as a change.
    picture->schedule([](float) {}, 0.1f, "a timer that moves nothing");
    EXPECT_FALSE(redrawAfter(30));
}

TEST_F(Redrawing, EveryKindOfChangeAsksForARedraw) {
    // The lambdas capture by reference and read the fixture's members when called, so they act on
    // the scene and picture that the loop has just rebuilt, not on those present when the table
    // was made.
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"a move", [&] { picture->setPosition(picture->getPosition() + Vec2(1, 0)); }},
        {"a fade", [&] { picture->setOpacity(100); }},
        {"hiding", [&] { picture->setVisible(false); }},
        {"a new child", [&] { scene->addChild(Sprite::create("memo.png")); }},
        {"a removed child", [&] { picture->removeFromParent(); }},
        {"an action", [&] { picture->runAction(MoveBy::create(1, Vec2(10, 0))); }},
        {"a touch", [&] { Director::getInstance()->getEventDispatcher()->touchBegan(0, Vec2(1, 1)); }},
        {"a new screen", [&] { Director::getInstance()->replaceScene(TransitionFade::create(0.2f, Scene::create())); }},
    };
    for (const auto& [what, change] : changes) {
        SCOPED_TRACE(what);
        // Restarts the fixture by hand for each case, since a change such as removing the picture
        // would otherwise spoil the next one.
        stop();
        SetUp();
        ASSERT_FALSE(isRedrawRequested());
        change();
        EXPECT_TRUE(redrawAfter(2));  // an action moves from its second frame
    }
}

TEST_F(Redrawing, MovingThingsAreRedrawnEveryFrameUntilTheyStop) {
    picture->runAction(MoveBy::create(0.5f, Vec2(10, 0)));
    frames(1);  // the action starts
    for (int i = 0; i < 25; ++i) {
        ASSERT_TRUE(redrawAfter(1)) << "frame " << i;
        // Answers this frame's request; without it the flag would stay set and the next check
        // would pass even if the movement had stopped.
        frame.render();
    }
    frames(10);  // past the end
    frame.render();
    EXPECT_FALSE(redrawAfter(5));
}

TEST_F(Redrawing, APictureStillDecodingIsDrawnInALaterFrame) {
    // Decoding ahead is on just while this sprite is created, so the setting doesn't carry over to
    // later pictures.
    Texture::setDecodeAhead(true);
    Sprite* late = Sprite::create("background_sister_smile.jpg");
    Texture::setDecodeAhead(false);
    scene->addChild(late);
    Renderer renderer = frame.renderer();
    renderer.setWaitForPictures(false);
    Director::getInstance()->render(renderer);
    // The decoder may finish before the render does, so the request is checked only if a picture
    // really was skipped.
    if (renderer.skippedPictures() > 0) {
        EXPECT_TRUE(isRedrawRequested());
    }
    while (!late->getTexture()->isReady()) SDL_Delay(1);
    Renderer next = frame.renderer();
    next.setWaitForPictures(false);
    Director::getInstance()->render(next);
    EXPECT_EQ(next.skippedPictures(), 0);
    EXPECT_FALSE(isRedrawRequested());
}
