/*
 * Measures riddle texts on screen at three frame sizes and checks that they stay within their
 * areas, clear of buttons and of one another. The fixture starts the game at the size given by the
 * test parameter, and the test then opens riddles 0 to 98 in turn. For each it measures the
 * statement, then the explanation, then the hint popup in two stages, unlocked by flags written to
 * the settings store. Boxes are compared in world coordinates, since the nodes have different
 * parents.
 */
#include <string>

#include "data/ConstantsDeal.h"
#include "engine/scene/Director.h"
#include "engine/store/SettingsStore.h"
#include "frame/Length.h"
#include "frame/ModalLayerBlack.h"
#include "riddles/RiddleScreenFixture.h"

using namespace engine;

namespace {
// Every riddle's texts fit where the screen puts them, on the phone frame
// the game is laid out for and on a tablet.
class RiddleLayout : public RiddleScreen, public ::testing::WithParamInterface<std::pair<int, int>> {
protected:
    void SetUp() override {
        RiddleScreen::SetUp();
        const auto [width, height] = GetParam();
        // The set-up of the base class is kept for 1080 by 1920. Another size stops the game,
        // starts it again and puts up a board created after the restart.
        if (width != 1080 || height != 1920) {
            stop();
            startGame(width, height);
            board = TestScreen::create();
            show(board);
        }
        // Read after any restart, so that shrink() works with the unit of the frame under test.
        u = Length::unit();
    }
    // A node's rectangle in world coordinates.
    static Rect worldBox(const Node* node) {
        // The bounding box is in the parent's space, so the parent does the conversion. Converting
        // two corners carries any scaling above the node into the size. The node must have a
        // parent.
        const Rect box = node->getBoundingBox();
        const Vec2 a = node->getParent()->convertToWorldSpace(box.origin);
        const Vec2 b = node->getParent()->convertToWorldSpace(Vec2(box.maxX(), box.maxY()));
        return Rect(a.x, a.y, b.x - a.x, b.y - a.y);
    }
    // Edges that coincide still count as inside.
    static bool inside(const Rect& inner, const Rect& outer) {
        return inner.minX() >= outer.minX() && inner.maxX() <= outer.maxX() && inner.minY() >= outer.minY() &&
               inner.maxY() <= outer.maxY();
    }
    // A gap on one axis is enough, and touching edges count as apart: heights 0 to 100 and 100 to
    // 150 do not overlap.
    static bool apart(const Rect& a, const Rect& b) {
        return a.maxY() <= b.minY() || b.maxY() <= a.minY() || a.maxX() <= b.minX() || b.maxX() <= a.minX();
    }
    // With u at 2, taking 30 units off a 400 by 300 box leaves 280 by 180.
    Rect shrink(const Rect& r, float units) const {
        return Rect(r.minX() + units * u, r.minY() + units * u, r.size.width - 2 * units * u,
                    r.size.height - 2 * units * u);
    }
    float u = 0;
};
}  // namespace

TEST_P(RiddleLayout, StatementsExplanationsAndHintsStayInsideTheirPictures) {
    SettingsStore& store = *SettingsStore::getInstance();
    for (int n = 0; n < 99; ++n) {
        SCOPED_TRACE("riddle " + std::to_string(n));
        QuizScene* screen = open(n);
        ASSERT_NE(screen, nullptr);
        const Rect visible(Director::getInstance()->getVisibleOrigin().x, 0,
                           Director::getInstance()->getVisibleSize().width,
                           Director::getInstance()->getVisibleSize().height);
        Label* statement = findText(ConstantsDeal::quizStatementList[n]);
        ASSERT_NE(statement, nullptr);
        EXPECT_TRUE(inside(worldBox(statement), shrink(visible, 20)));

        // Measured before the explanation appears, because showing it takes the picture out of the
        // scrolling content.
        const Rect memo = worldBox(screen->getQuizIllust());
        const Rect solve = worldBox(buttonOf("SOLVE"));
        screen->displayAnswerExplain();
        const Rect explanation = worldBox(screen->getAnswerExplainLabel());
        EXPECT_TRUE(inside(explanation, shrink(memo, 30)));
        EXPECT_TRUE(apart(explanation, solve));

        store.setBoolForKey(("normalHint" + std::to_string(n)).c_str(), true);
        screen->displayHintPopup();
        frames(1);
        ASSERT_NE(buttonOf("HINT②"), nullptr);
        EXPECT_TRUE(apart(worldBox(findText("① " + ConstantsDeal::normalHintList[n])), worldBox(buttonOf("HINT②"))));

        store.setBoolForKey(("ultiHint" + std::to_string(n)).c_str(), true);
        // The popup is shown again to pick up the second flag, so the wall is fetched after this
        // call.
        screen->displayHintPopup();
        frames(1);
        ModalLayerBlack* wall = screen->getBlackWall();
        ASSERT_NE(wall, nullptr);
        Rect popup;
        for (Node* child : wall->getChildren())
            if (dynamic_cast<Sprite*>(child)) popup = worldBox(child);
        const Rect heading = worldBox(findText("Hint② can be seen\nby watching a short video!"));
        const Rect first = worldBox(findText("① " + ConstantsDeal::normalHintList[n]));
        const Rect second = worldBox(findText("② " + ConstantsDeal::ultimateHintList[n]));
        const Rect room = shrink(popup, 40);  // inside the popup's frame
        EXPECT_TRUE(inside(first, room));
        EXPECT_TRUE(inside(second, room));
        EXPECT_TRUE(apart(heading, first));
        EXPECT_TRUE(apart(first, second)) << "the hints overlap";
        pressBack();
    }
}

INSTANTIATE_TEST_SUITE_P(Frames, RiddleLayout,
                         ::testing::Values(std::make_pair(1080, 1920), std::make_pair(768, 1024),
                                           std::make_pair(1125, 2436)),
                         [](const auto& info) {
                             // Gives test names such as 1080x1920; the letter x keeps to the
                             // characters GoogleTest allows there.
                             return std::to_string(info.param.first) + "x" + std::to_string(info.param.second);
                         });
