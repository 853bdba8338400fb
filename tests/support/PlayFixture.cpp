/*
 * Runs the game inside a test and drives it through what is on screen. The riddle tables load once
 * per suite, then each test starts the game, opens a trace in the save folder and starts the ads.
 * Text lookups walk the visible node tree, and a tap lands on the centre of the label found.
 */
#include "support/PlayFixture.h"

#include "engine/ads/AdService.h"
#include "engine/base/Trace.h"
#include "engine/scene/Director.h"
#include "riddles/RiddleContent.h"
#include "support/Program.h"

using namespace engine;

void PlayFixture::SetUpTestSuite() {
    std::string error;
    ASSERT_TRUE(loadRiddleTables(std::string(VELMORA_SOURCE_DIR) + "/content/riddles.txt", error)) << error;
}

void PlayFixture::SetUp() {
    GameFixture::SetUp();
    openTrace();
}

void PlayFixture::TearDown() {
    Trace::close();
    GameFixture::TearDown();
}

void PlayFixture::restartOn(int frameWidth, int frameHeight) {
    // The trace closes before the engine stops, as in TearDown, and openTrace sets up the ads
    // again after the new start.
    Trace::close();
    stop();
    startGame(frameWidth, frameHeight);
    openTrace();
}

void PlayFixture::openTrace() {
    tracePath_ = saveFolder() + "/trace.txt";
    ASSERT_TRUE(Trace::open(tracePath_));
    ads().setFont("fonts/03SmartFontUI.otf");
    ads().init();
}

SimulatedAds& PlayFixture::ads() const { return static_cast<SimulatedAds&>(*AdService::getInstance()); }

std::string PlayFixture::traced() const { return readFile(tracePath_); }

Node* PlayFixture::findNode(Node* root, const std::function<bool(Node*)>& match) {
    // A hidden node ends the search for its whole subtree, so text under a hidden parent is not
    // found.
    if (!root || !root->isVisible()) return nullptr;
    if (match(root)) return root;
    for (Node* child : root->getChildren())
        if (Node* found = findNode(child, match)) return found;
    return nullptr;
}

Label* PlayFixture::findLabel(Node* root, const std::string& text) {
    // The cast holds because the match accepts Labels only; null passes through.
    return static_cast<Label*>(findNode(root, [&](Node* node) {
        auto* label = dynamic_cast<Label*>(node);
        return label && label->getString() == text;
    }));
}

Vec2 PlayFixture::centreOf(const Node* node) {
    const Size& size = node->getContentSize();
    return node->convertToWorldSpace(Vec2(size.width / 2, size.height / 2));
}

void PlayFixture::tapText(const std::string& text, Node* root) {
    Label* label = findLabel(root ? root : Director::getInstance()->getRunningScene(), text);
    ASSERT_NE(label, nullptr) << "no text \"" << text << "\" on the screen";
    tap(centreOf(label));
}
