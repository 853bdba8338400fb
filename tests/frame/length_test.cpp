/*
 * Checks how a frame size becomes layout: the content scale factor, the visible slice of the
 * design and sprites placed in layout units. The scale function is called directly, while the
 * fixture tests need a running game, since their expected values depend on the visible area. 640
 * layout units span the visible width and count down from its top, whereas engine coordinates
 * count up from the bottom.
 */
#include "frame/Length.h"

#include "app/GameApplication.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "support/GameFixture.h"

using namespace engine;

// Both limits belong to the step below them: 320 still gives 1.0 and 768 still gives 2.1333334,
// and one more moves to the next factor.
TEST(ContentScale, FollowsTheFrameHeightThresholds) {
    EXPECT_FLOAT_EQ(GameApplication::contentScaleFactorFor(768), 2.1333334f);
    EXPECT_FLOAT_EQ(GameApplication::contentScaleFactorFor(320), 1.0f);
    EXPECT_FLOAT_EQ(GameApplication::contentScaleFactorFor(321), 2.1333334f);
    EXPECT_FLOAT_EQ(GameApplication::contentScaleFactorFor(769), 4.2666669f);
    EXPECT_FLOAT_EQ(GameApplication::contentScaleFactorFor(1920), 4.2666669f);
}

TEST_F(GameFixture, APortraitPhoneSeesA180By320SliceOfTheDesign) {
    Director* director = Director::getInstance();
    EXPECT_FLOAT_EQ(director->getVisibleSize().width, 180);
    EXPECT_FLOAT_EQ(director->getVisibleSize().height, 320);
    EXPECT_FLOAT_EQ(director->getVisibleOrigin().x, 150);
    EXPECT_FLOAT_EQ(director->getVisibleOrigin().y, 0);
    EXPECT_FLOAT_EQ(Length::unit(), 0.28125f);
}

TEST_F(GameFixture, SetSpritePlacesTheTopLeftCornerOnTheCanvas) {
    Sprite* picture = Sprite::create("memo_expand.png");
    // Left edge 150 + 40 * 0.28125 = 161.25, top edge 320 - 100 * 0.28125 = 291.875, width 560 *
    // 0.28125 = 157.5.
    Length::setSprite(40, 100, picture, 560);
    const Rect box = picture->getBoundingBox();
    EXPECT_NEAR(box.minX(), 161.25, 1e-3);
    EXPECT_NEAR(box.maxY(), 291.875, 1e-3);
    EXPECT_NEAR(box.size.width, 157.5, 1e-3);

    Length::setSprite(0, 0, picture, 640);
    EXPECT_NEAR(picture->getBoundingBox().minX(), 150, 1e-3);
    EXPECT_NEAR(picture->getBoundingBox().maxY(), 320, 1e-3);
    EXPECT_NEAR(picture->getBoundingBox().size.width, 180, 1e-3);
}

// The frame size must match exactly: 1125x2435, one pixel short of a listed frame, gets no margin.
TEST_F(GameFixture, OnlyTheThreeNotchedFramesHaveASafeAreaMargin) {
    const struct {
        int w, h;
        bool notched;
    } frames[] = {{1125, 2436, true}, {828, 1792, true}, {1242, 2688, true}, {1125, 2435, false}, {1080, 1920, false}};
    for (const auto& f : frames) {
        stop();
        startGame(f.w, f.h);
        EXPECT_FLOAT_EQ(Length::getSafeAreaMargin(), f.notched ? 52 * Length::unit() : 0) << f.w << "x" << f.h;
    }
}

TEST_F(GameFixture, BackgroundsFillTheHeightOnlyOnFramesTallerThan1775) {
    // Height over width decides: 1080x1920 gives 1.778 and fills the height, while 400x710 is
    // exactly 1.775 and still fills the width.
    const struct {
        int w, h;
        bool byHeight;
    } frames[] = {{1000, 2000, true}, {1080, 1920, true}, {400, 710, false}, {768, 1024, false}};
    for (const auto& f : frames) {
        stop();
        startGame(f.w, f.h);
        Sprite* background = Sprite::create("background_sister_room.jpg");
        Length::setScaleBgSize(background);
        const Size visible = Director::getInstance()->getVisibleSize();
        const Rect box = background->getBoundingBox();
        if (f.byHeight)
            EXPECT_NEAR(box.size.height, visible.height, 1e-3) << f.w << "x" << f.h;
        else
            EXPECT_NEAR(box.size.width, visible.width, 1e-3) << f.w << "x" << f.h;
    }
}
