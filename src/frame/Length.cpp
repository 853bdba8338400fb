/*
 * Converts layout coordinates, measured downward from the top-left, into engine positions, which
 * run upward. Most setters first scale the node to a width and then place it, so the node needs a
 * nonzero content width. The scroll-view methods build on calculateMemoPoint, and their height
 * depends on the stored progress.
 */
#include "frame/Length.h"

#include <algorithm>

#include "data/OrrinDefaults.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"

using engine::Director;
using engine::Node;
using engine::Size;
using engine::Vec2;

namespace {
Size visibleSize() { return Director::getInstance()->getVisibleSize(); }
Vec2 visibleOrigin() { return Director::getInstance()->getVisibleOrigin(); }
Size frameSize() { return Director::getInstance()->getOpenGLView()->getFrameSize(); }

void scaleToWidth(Node* node, float width) { node->setScale(width * Length::unit() / node->getContentSize().width); }
}  // namespace

float Length::unit() { return visibleSize().width / 640; }

// With a visible area of 320 x 568 the unit is 0.5, so x 40 and y 100 put the top-left corner 20
// from the left and at height 568 - 50 = 518.
void Length::setSprite(float x, float y, Node* picture, float width) {
    scaleToWidth(picture, width);
    picture->setAnchorPoint(Vec2(0, 1));
    picture->setPosition(visibleOrigin().x + x * unit(), visibleSize().height - y * unit());
}

// Leaves the node's anchor as it is, so the point given is wherever that anchor lies.
void Length::setSpriteAnchorCenterOnThis(float x, float y, Node* picture, float width) {
    scaleToWidth(picture, width);
    picture->setPosition(visibleOrigin().x + x * unit(), visibleSize().height - y * unit());
}

void Length::setSpriteOnQuizScene(float x, float y, Node* picture, float width) {
    scaleToWidth(picture, width);
    picture->setAnchorPoint(Vec2(0, 1));
    // Content coordinates need no visible origin: y 174 lands 1000 units above the content's
    // bottom.
    picture->setPosition(x * unit(), 1174 * unit() - y * unit());
}

void Length::setButtonByNordoAnchorCenter(float x, float y, Node* button, float width) {
    scaleToWidth(button, width);
    button->setAnchorPoint(Vec2(0.5f, 0.5f));
    button->setPosition(visibleOrigin().x + x, visibleSize().height - y);
}

void Length::setLabelByNordo(float x, float y, Node* label) {
    label->setAnchorPoint(Vec2(0.5f, 0.5f));
    label->setPosition(visibleOrigin().x + x, visibleSize().height - y);
}

bool Length::isTallFrame() {
    const Size frame = frameSize();
    // Judged by the device frame and not the visible size: 1080 x 1920 gives 1.778 and is tall,
    // 1536 x 2048 gives 1.333 and is not.
    return frame.height / frame.width > 1.775f;
}

void Length::setScaleBgSize(Node* picture) {
    const Size visible = visibleSize();
    const Size& content = picture->getContentSize();
    picture->setScale(isTallFrame() ? visible.height / content.height : visible.width / content.width);
    picture->setPosition(visibleOrigin().x + visible.width / 2, visibleOrigin().y + visible.height / 2);
}

float Length::getSafeAreaMargin() {
    const Size frame = frameSize();
    // Both dimensions must match exactly, width first; other frames get no margin.
    const bool notched = (frame.width == 1125 && frame.height == 2436) ||
                         (frame.width == 828 && frame.height == 1792) || (frame.width == 1242 && frame.height == 2688);
    return notched ? 52 * unit() : 0;
}

Vec2 Length::calculateMemoPoint(int i) {
    const float u = unit();
    const float columnX[] = {40 * u, 235 * u, 430 * u};
    const int row = i / 3;
    // Three memos to a row, 195 units apart. Memo 7 is in column 1, row 2: x is 235 units and y is
    // 160 + 390 = 550 units plus the margin. i must not be negative, since it indexes columnX.
    return Vec2(columnX[i % 3], 160 * u + getSafeAreaMargin() + 195 * u * static_cast<float>(row));
}

float Length::loadScrollViewHeight() {
    const int open = OrrinDefaults::getInstance().loadQuizNumByUnlockNum();
    // With open at 24 the row is 8, so the height needed is 160 + 1560 + 440 = 2160 units without
    // a margin; with open at 3 it is 795, and a taller visible area wins.
    return std::max(visibleSize().height, calculateMemoPoint(open).y + 440 * unit());
}

void Length::setButtonOnScrollView(float x, float d, Node* button, float width) {
    scaleToWidth(button, width);
    button->setAnchorPoint(Vec2(0, 1));
    // The height is read from progress on each call, so buttons placed before and after an unlock
    // may be measured from different tops.
    button->setPosition(x, loadScrollViewHeight() - d);
}

float Length::lineHeightOnScreen(float units) {
    return units * unit() * engine::Director::getInstance()->getContentScaleFactor();
}
