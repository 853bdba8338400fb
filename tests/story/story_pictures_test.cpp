/*
 * Checks how the stage puts up backgrounds, covers and diary pictures, and which of these hold the
 * story back. The tests call the stage's methods directly and then move the clock a little past
 * the end of a fade, so that its final state can be read. Two things tell a locking effect from a
 * free one: isAnimating, which is set while it runs, and handlerCalls, which counts the steps
 * taken when it ends. The stage plays made-up lines, so the real script has no part in the
 * results.
 */
#include <string>

#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "story/StoryTesting.h"

using namespace engine;

namespace {
class Pictures : public StoryFixture {
protected:
    // Points into the running game, so restart() has to set it anew; a pointer from before the
    // restart must not be used.
    Probe<BareStage>* stage = nullptr;
    // The base comes first, because the stage needs a started game to play in.
    void SetUp() override {
        StoryFixture::SetUp();
        stage = play<BareStage>();
    }
    // The lines are loaded again after the start and before the stage plays, as a new game is set
    // up from the beginning.
    void restart(int w, int h) {
        stop();
        startGame(w, h);
        loadMadeUpLines();
        stage = play<BareStage>();
    }
    // Counts only covers at exactly this opacity, so one that is still fading is left out.
    int coversAt(int z, uint8_t opacity) const {
        int count = 0;
        for (Node* child : stage->getChildren())
            if (dynamic_cast<LayerColor*>(child) && child->getLocalZOrder() == z && child->getOpacity() == opacity)
                ++count;
        return count;
    }
};
}  // namespace

TEST_F(Pictures, BackgroundsFillTheHeightOnTallFramesAndTheWidthOtherwise) {
    // The heights are 2, about 1.78 and about 1.33 times the widths. The ordinary phone still
    // belongs to the frames filled by height.
    const struct {
        int w, h;
        bool fillsHeight;
    } frames[] = {{1000, 2000, true}, {1080, 1920, true}, {768, 1024, false}};
    for (const auto& f : frames) {
        restart(f.w, f.h);
        stage->insertBgImageByEnum(ConstantsDeal::aoiColor);
        // The picture has just been added, so it is the last child.
        Node* picture = stage->getChildren().back();
        // The content size is that of the unscaled picture; what the player sees is that size
        // times the scale.
        const Size shown(picture->getContentSize().width * picture->getScale(),
                         picture->getContentSize().height * picture->getScale());
        const Size visible = stage->visibleSize;
        const std::string frame = std::to_string(f.w) + "x" + std::to_string(f.h);
        if (f.fillsHeight) {
            EXPECT_NEAR(shown.height, visible.height, 0.01) << frame;
            EXPECT_GE(shown.width + 0.01, visible.width) << frame;  // cropped at the sides
        } else {
            EXPECT_NEAR(shown.width, visible.width, 0.01) << frame;
        }
        const Vec2 origin = Director::getInstance()->getVisibleOrigin();
        EXPECT_NEAR(picture->getPositionX(), origin.x + visible.width / 2, 0.01) << frame;
        EXPECT_NEAR(picture->getPositionY(), origin.y + visible.height / 2, 0.01) << frame;
        EXPECT_EQ(picture->getLocalZOrder(), 0) << frame;
    }
}

TEST_F(Pictures, TheRoomGoesUpOnceUntilItIsTakenAway) {
    const size_t before = stage->getChildrenCount();
    stage->insertBgImageByEnum(ConstantsDeal::aoiRoom);
    // The stage remembers the room by this pointer. A second request must leave both the pointer
    // and the number of children alone, and removal must clear the pointer, or the room could not
    // go up again.
    Node* room = stage->aoiRoomImage;
    stage->insertBgImageByEnum(ConstantsDeal::aoiRoom);
    EXPECT_EQ(stage->aoiRoomImage, room);
    EXPECT_EQ(stage->getChildrenCount(), before + 1);
    stage->removeSisterRoom();
    EXPECT_EQ(stage->aoiRoomImage, nullptr);
    stage->insertBgImageByEnum(ConstantsDeal::aoiRoom);
    EXPECT_NE(stage->aoiRoomImage, nullptr);
    EXPECT_EQ(stage->getChildrenCount(), before + 1);
    // A number cast to the enum must leave the stage as it was, with no child added.
    stage->insertBgImageByEnum(static_cast<ConstantsDeal::backgroundImageName>(9));
    EXPECT_EQ(stage->getChildrenCount(), before + 1);
}

TEST_F(Pictures, HalfBlackCoversStackAndTheFullCoverGoesBlackInThreeSeconds) {
    stage->coverHalfBlackLayer();
    stage->coverHalfBlackLayer();
    advance(1.05f);
    // Two calls give two layers, each at 128 of 255, so the picture gets darker with each call.
    EXPECT_EQ(coversAt(3, 128), 2);
    stage->coverAllBlackLayer();
    advance(1.5f);
    EXPECT_LT(stage->allBlackLayer->getOpacity(), 255);
    // 1.5 + 1.55 is 3.05 seconds, just past the end of the fade.
    advance(1.55f);
    EXPECT_EQ(stage->allBlackLayer->getOpacity(), 255);
    EXPECT_EQ(stage->allBlackLayer->getLocalZOrder(), 3);
    EXPECT_FALSE(stage->isAnimating);  // covers do not lock
}

TEST_F(Pictures, DiaryPicturesFadeInCentredWithoutLocking) {
    stage->fadeInDialy02();
    EXPECT_FALSE(stage->isAnimating);
    Node* diary = stage->dialy02Image;
    // Read before time moves: the picture must start out invisible, or it would flash up before
    // fading in.
    EXPECT_EQ(diary->getOpacity(), 0);
    EXPECT_EQ(diary->getLocalZOrder(), 2);
    EXPECT_NEAR(unitsWide(diary), 500, 0.01);
    const float u = stage->visibleSize.width / 640;
    EXPECT_NEAR(diary->getPositionY(), stage->visibleSize.height - 400 * u, 0.01);
    advance(1.05f);
    EXPECT_EQ(diary->getOpacity(), 255);
    // Fading in a diary picture must not move the story on, as the player is still at the same
    // step.
    EXPECT_EQ(stage->handlerCalls, 0);
}

TEST_F(Pictures, TheFinalSmileTakesTheBlackCoverAwayOnceItIsIn) {
    stage->coverAllBlackLayer();
    // The cover has to be fully black first, as the smile comes in over it.
    advance(3.05f);
    RefPtr<Node> cover(stage->allBlackLayer);  // kept to look at after its removal
    stage->story04FadeInAoiSmaile();
    EXPECT_TRUE(stage->isAnimating);
    advance(0.5f);
    // Half way in, the cover is still needed behind the smile; taken away now, the scene behind
    // would show through.
    EXPECT_EQ(cover->getParent(), stage);
    advance(0.55f);
    EXPECT_FALSE(stage->isAnimating);
    EXPECT_EQ(stage->handlerCalls, 1);  // the next step, by itself
    // Both the node tree and the stage's pointer must let go of the cover. The local reference
    // keeps the node alive for this check.
    EXPECT_EQ(cover->getParent(), nullptr);
    EXPECT_EQ(stage->allBlackLayer, nullptr);
}
