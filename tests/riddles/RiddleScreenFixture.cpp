#include "riddles/RiddleScreenFixture.h"

#include <functional>

#include "engine/ads/AdService.h"
#include "engine/base/Trace.h"
#include "engine/input/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "riddles/RiddleContent.h"
#include "support/Program.h"

using namespace engine;

void RiddleScreen::SetUp() {
    PlayFixture::SetUp();
    board = TestScreen::create();
    show(board);
    board->startBgm("base_bgm.mp3");
}

QuizScene* RiddleScreen::open(int n) {
    Director::getInstance()->pushScene(QuizScene::createScene(n));
    // The push takes effect with the frame, so the riddle screen can be looked up only after it.
    frames(1);
    return riddleOnTop();
}

void RiddleScreen::pressBack() {
    EventDispatcher* input = Director::getInstance()->getEventDispatcher();
    input->keyPressed(KeyCode::Escape);
    input->keyReleased(KeyCode::Escape);
    frames(1);
}

QuizScene* RiddleScreen::riddleOnTop() const {
    Scene* scene = Director::getInstance()->getRunningScene();
    if (!scene || scene->getChildren().empty()) return nullptr;
    return dynamic_cast<QuizScene*>(scene->getChildren().front());
}

Label* RiddleScreen::findText(const std::string& text) const {
    return findLabel(Director::getInstance()->getRunningScene(), text);
}

Button* RiddleScreen::buttonOf(const std::string& caption) const {
    Label* label = findText(caption);
    if (!label) return nullptr;
    const Vec2 at = centreOf(label);
    // The caption does not lead to its button directly, so the search starts at the caption's
    // parent and takes a button whose centre is less than one unit away. The cast is sound because
    // the predicate accepts nothing but buttons, and null stays null.
    return static_cast<Button*>(findNode(label->getParent(), [&](Node* node) {
        auto* button = dynamic_cast<Button*>(node);
        return button && centreOf(button).distance(at) < 1.0f;
    }));
}

EditBox* RiddleScreen::answerBox() const {
    return static_cast<EditBox*>(findNode(Director::getInstance()->getRunningScene(),
                                          [](Node* node) { return dynamic_cast<EditBox*>(node) != nullptr; }));
}

void RiddleScreen::typeAnswer(const std::string& text) {
    EditBox* box = answerBox();
    ASSERT_NE(box, nullptr) << "no answer popup";
    tap(centreOf(box));
    ASSERT_TRUE(box->isEditing());
    // insertText names no box; the text goes to the one being edited, so the tap has to start the
    // editing first.
    EditBox::insertText(text);
    frames(1);
}

void RiddleScreen::answer(const std::string& text) {
    tapText("SOLVE");
    typeAnswer(text);
    tapText("OK");
}
