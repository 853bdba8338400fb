// What the player must touch or read is wholly on the screen on every frame
// from 4:3 to 19.5:9, and SKIP is readable (issue 9).
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <tuple>

#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/ui/Button.h"
#include "memo_board/MemoBoardFixture.h"
#include "riddles/QuizScene.h"
#include "story/StoryListScene.h"
#include "story/StoryTesting.h"
#include "story/StoryText.h"
#include "support/PhoneFrames.h"

using namespace engine;

namespace {
// Runs each test once for every width and height that phoneFrames() gives. SetUp starts again on
// that frame before the test shows a screen, so the layout is made for the size under test.
class WholeOnEveryFrame : public MemoBoard, public ::testing::WithParamInterface<std::tuple<int, int>> {
protected:
    void SetUp() override {
        MemoBoard::SetUp();
        restartOn(std::get<0>(GetParam()), std::get<1>(GetParam()));
        std::string error;
        ASSERT_TRUE(StoryText::load(sourceDir() + "/content/story", error)) << error;
    }
    // Converts the lower left and upper right corners of the node's own content, so the scale and
    // position of the node and its parents are included. A 100 x 50 node drawn at scale 2 gives a
    // box of 200 x 100. Two corners are enough only while nothing is rotated.
    static Rect worldBox(const Node* node) {
        const Size size = node->getContentSize();
        const Vec2 low = node->convertToWorldSpace(Vec2());
        const Vec2 high = node->convertToWorldSpace(Vec2(size.width, size.height));
        return Rect(low.x, low.y, high.x - low.x, high.y - low.y);
    }
    // Wholly inside the visible area.
    static ::testing::AssertionResult onScreen(const Node* node) {
        const Size visible = Director::getInstance()->getVisibleSize();
        const Vec2 origin = Director::getInstance()->getVisibleOrigin();
        const Rect box = worldBox(node);
        // Allows for rounding in the conversion: on a visible width of 640 from origin 0, a right
        // edge at 640.005 passes and one at 640.02 fails. The visible area need not begin at 0, so
        // both edges are measured from its origin.
        const float slack = 0.01f;
        if (box.origin.x >= origin.x - slack && box.origin.y >= origin.y - slack &&
            box.origin.x + box.size.width <= origin.x + visible.width + slack &&
            box.origin.y + box.size.height <= origin.y + visible.height + slack)
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure()
               << "box (" << box.origin.x << ", " << box.origin.y << ") " << box.size.width << " x " << box.size.height
               << " outside " << visible.width << " x " << visible.height;
    }
    static std::vector<Button*> buttonsBelow(Node* root) {
        std::vector<Button*> found;
        std::function<void(Node*)> walk = [&](Node* node) {
            // A hidden node hides what is below it, so its whole branch is left out. A button with
            // touch turned off is not collected, but its children are still visited.
            if (!node->isVisible()) return;
            if (auto* button = dynamic_cast<Button*>(node); button && button->isTouchEnabled()) found.push_back(button);
            for (Node* child : node->getChildren()) walk(child);
        };
        walk(root);
        return found;
    }
};
}  // namespace

TEST_P(WholeOnEveryFrame, TheRiddleScreensButtonsAndIconAreWhollyOnTheScreen) {
    Director::getInstance()->runWithScene(QuizScene::createScene(0));
    frames(2);
    const std::vector<Button*> buttons = buttonsBelow(Director::getInstance()->getRunningScene());
    // The count is checked first because the loop below would pass without testing anything if no
    // button were found.
    ASSERT_EQ(buttons.size(), 3u);  // back, SOLVE, HINT
    for (Button* button : buttons) EXPECT_TRUE(onScreen(button));
}

TEST_P(WholeOnEveryFrame, TheChapterListsRowsAreWhollyOnTheScreen) {
    // With the number at 5 the list has its full six rows: the opening, four chapters and the
    // ending.
    setInt("unlockBlockNum", 5);
    Director::getInstance()->runWithScene(StoryListScene::createScene());
    frames(2);
    const std::vector<Button*> buttons = buttonsBelow(Director::getInstance()->getRunningScene());
    ASSERT_EQ(buttons.size(), 7u);  // back and six rows
    for (Button* button : buttons) EXPECT_TRUE(onScreen(button));
}

TEST_P(WholeOnEveryFrame, TheSkipControlIsOnTheScreenAndItsCaptionReadable) {
    auto* stage = engine::createWith<BareStage>();
    show(stage);
    Label* skip = findLabel(stage, "SKIP");
    ASSERT_NE(skip, nullptr);
    EXPECT_TRUE(onScreen(skip));
    for (Button* button : buttonsBelow(stage)) EXPECT_TRUE(onScreen(button));
    // The plate behind the caption, over the darkest picture (black): the
    // black caption on it has a contrast of 4.5:1 or more.
    const Rect caption = worldBox(skip);
    // The plate is recognised as a colour layer at z-order 5 that covers a point one unit inside
    // the caption's lower left corner. If several fit, the last child wins.
    LayerColor* plate = nullptr;
    for (Node* child : stage->getChildren()) {
        auto* layer = dynamic_cast<LayerColor*>(child);
        if (layer && child->getLocalZOrder() == 5 && worldBox(layer).contains(caption.origin + Vec2(1, 1)))
            plate = layer;
    }
    ASSERT_NE(plate, nullptr);
    const Color3B c = plate->getColor();
    const float alpha = plate->getOpacity() / 255.0f;
    // Turns a channel into linear light by the sRGB formula that WCAG uses for relative luminance.
    // Over black the background adds nothing, so the blended channel is simply channel times
    // alpha.
    auto linear = [&](uint8_t channel) {
        const double v = channel * alpha / 255.0;  // over black
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    const double luminance = 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b);
    // The black caption has luminance 0, so 4.5:1 needs a plate luminance of at least 0.175. A
    // white plate at opacity 128 gives about 0.216 and a contrast of 5.3, while at opacity 100 it
    // gives about 0.127 and 3.5, which fails.
    EXPECT_GE((luminance + 0.05) / 0.05, 4.5);
    // The channels cannot be negative, so a sum of 0 means that all three are 0, the black that
    // the contrast above assumes.
    EXPECT_EQ(skip->getColor().r + skip->getColor().g + skip->getColor().b, 0);
}

INSTANTIATE_TEST_SUITE_P(Frames, WholeOnEveryFrame, ::testing::ValuesIn(phoneFrames()), phoneFrameName);
