// The text window and the prologue on every frame from 4:3 to 19.5:9, and
// the next marker while a line types (issue 9).
#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "story/LabelRPG.h"
#include "story/StoryLineChecks.h"
#include "story/StoryTesting.h"
#include "story/StoryText.h"
#include "support/GameFixture.h"
#include "support/PhoneFrames.h"

using namespace engine;

namespace {
// Runs on the real script files, because the tests measure how the shipped lines fit. The frame is
// 1080 by 1920 unless a derived class says otherwise.
class RealLines : public GameFixture {
protected:
    // Asks frame() for the size here and not in a constructor, where the override of a derived
    // class would not be reached yet. A script that fails to load is a fatal failure, so the test
    // body doesn't run on missing lines.
    void SetUp() override {
        const auto [width, height] = frame();
        startGame(width, height);
        std::string error;
        ASSERT_TRUE(StoryText::load(sourceDir() + "/content/story", error)) << error;
    }
    // The one thing a derived fixture changes; the rest of SetUp is shared.
    virtual std::tuple<int, int> frame() const { return {1080, 1920}; }
    // A node's box in the story screen's coordinates (the scene's).
    static Rect boxOf(Node* node) {
        // The size is the node's own, before scaling. Converting both corners brings in the scale
        // and place of the node and its parents. Two corners are enough only as long as nothing is
        // rotated.
        const Size size = node->getContentSize();
        const Vec2 low = node->convertToWorldSpace(Vec2());
        const Vec2 high = node->convertToWorldSpace(Vec2(size.width, size.height));
        return Rect(low.x, low.y, high.x - low.x, high.y - low.y);
    }
};

// Repeats a test for each frame: the parameter is a width and a height, handed to SetUp through
// frame().
class OnEveryFrame : public RealLines, public ::testing::WithParamInterface<std::tuple<int, int>> {
protected:
    std::tuple<int, int> frame() const override { return GetParam(); }
};
}  // namespace

TEST_P(OnEveryFrame, EveryLineOfEveryChapterIsWhollyOnTheScreen) {
    auto* stage = engine::createWith<BareStage>();
    show(stage);
    const Size visible = Director::getInstance()->getVisibleSize();
    const Vec2 origin = Director::getInstance()->getVisibleOrigin();
    // Layouts are 640 units wide, and u is one unit in scene coordinates. A visible width of 1080
    // would make it 1.6875.
    const float u = visible.width / 640;
    for (const char* file : {"story00", "story01", "story02", "story03", "story04"}) {
        for (const std::string& key : keysOf(file)) {
            stage->outputNobelText(StoryText::line(file, key), 0, 0);
            // Puts up the whole line at once. Measured while it types, the box would cover only
            // the letters shown so far.
            stage->nobelLabel->setStringAllText();
            const Rect box = boxOf(stage->nobelLabel);
            EXPECT_GE(box.origin.y, origin.y) << file << " step " << key;
            // The upper limit is the top of the text area, not of the screen, so a line with too
            // many rows fails before it leaves the screen.
            EXPECT_LE(box.origin.y + box.size.height, stage->textAreaTop) << file << " step " << key;
            EXPECT_GE(box.origin.x, origin.x) << file << " step " << key;
            // The right edge must stay ten units clear of the screen's edge.
            EXPECT_LE(box.origin.x + box.size.width, origin.x + visible.width - 10 * u) << file << " step " << key;
        }
    }
}

TEST_P(OnEveryFrame, TheWholePrologueComesIntoViewBeforeItFades) {
    auto* stage = engine::createWith<BareStage>();
    show(stage);
    const Size visible = Director::getInstance()->getVisibleSize();
    const Vec2 origin = Director::getInstance()->getVisibleOrigin();
    stage->openingNobelAnimation();
    // Counted from the call above. If the scroll or the start of its fade is retimed, this moment
    // has to move too.
    advance(22.0f);  // the fade-out starts now
    const Rect box = boxOf(stage->openingLabel);
    EXPECT_GE(box.origin.y, origin.y);  // its last line is up on the screen
    EXPECT_LE(box.origin.x + box.size.width, origin.x + visible.width);
    EXPECT_GT(box.origin.y + box.size.height, origin.y + visible.height);  // the first is leaving at the top
}

TEST_P(OnEveryFrame, TheLineSpacingIsTheSameInLayoutUnitsOnEveryFrame) {
    auto* stage = engine::createWith<BareStage>();
    show(stage);
    const float u = Director::getInstance()->getVisibleSize().width / 640;
    stage->outputNobelText("one\ntwo\nthree", 0, 0);
    stage->nobelLabel->setStringAllText();
    // Measures a single line with the same label and settings, for the subtraction below.
    const float oneLine = [&] {
        stage->outputNobelText("one", 0, 0);
        stage->nobelLabel->setStringAllText();
        return boxOf(stage->nobelLabel).size.height;
    }();
    stage->outputNobelText("one\ntwo\nthree", 0, 0);
    stage->nobelLabel->setStringAllText();
    const float threeLines = boxOf(stage->nobelLabel).size.height;
    // Three lines less one leaves two line steps, and the height of the letters drops out. Half of
    // that, divided by u, is one step in units. With u at 1.6875 a step of 37.5 units is about
    // 63.3, so the difference would be about 126.6.
    EXPECT_NEAR((threeLines - oneLine) / 2 / u, 37.5f, 0.5f);
}

INSTANTIATE_TEST_SUITE_P(Frames, OnEveryFrame, ::testing::ValuesIn(phoneFrames()), phoneFrameName);

TEST_F(RealLines, TheNextMarkerIsHiddenFromTheFirstLetterOfALine) {
    auto* stage = engine::createWith<BareStage>();
    show(stage);
    // Set by hand, so that the check after the call can't pass just because the marker was hidden
    // already.
    stage->triangleImage->setVisible(true);  // as the blink shows it while nothing types
    stage->outputNobelText("Momiji) Actually... Until yesterday, the four of us were staying here.", 0, 0);
    EXPECT_FALSE(stage->triangleImage->isVisible());
    // A frame of updates must not bring the marker back while letters are still coming.
    frames(1);
    EXPECT_FALSE(stage->triangleImage->isVisible());
    stage->nobelLabel->setStringAllText();
    // Tied to the blink's timing: the marker has to be in its shown phase when the wait ends.
    advance(0.6f);  // the next blink shows it again
    EXPECT_TRUE(stage->triangleImage->isVisible());
}

TEST_F(RealLines, TheNextMarkerIsHiddenFromTheStartOfALockingAnimation) {
    auto* stage = engine::createWith<BareStage>();
    show(stage);
    stage->triangleImage->setVisible(true);
    stage->blackFadeInAllChara(1);
    EXPECT_FALSE(stage->triangleImage->isVisible());
    // Long enough to show that the blink stays off during the animation, not only at its first
    // moment.
    frames(30);
    EXPECT_FALSE(stage->triangleImage->isVisible());
}
