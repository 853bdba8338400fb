// The answer box as a text field: keys and shortcuts reach it through the
// platform's routing, a click places the caret, long text scrolls inside it.
#include <gtest/gtest.h>

#include "engine/input/EventDispatcher.h"
#include "engine/platform/Clipboard.h"
#include "engine/platform/InputRouting.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/ui/EditBox.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {
class TextField : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Scene* scene = Scene::create();
        Director::getInstance()->runWithScene(scene);
        box = EditBox::create(Size(100, 24), "answer_input_new.png", 40);
        box->setFont("fonts/font_1_honokamin.ttf", 9);
        box->setPosition(240, 160);
        scene->addChild(box);
        keys = EventListenerKeyboard::create();
        keys->onKeyPressed = [this](KeyCode key, Event*) { reachedTheGame.push_back(key); };
        Director::getInstance()->getEventDispatcher()->addEventListenerWithFixedPriority(keys, 1);
        tap(Vec2(240, 160));
    }
    void TearDown() override {
        Director::getInstance()->getEventDispatcher()->removeEventListener(keys);
        EngineFixture::TearDown();
    }
    static void press(KeyCode key) {
        routeKey(key, true, false);
        routeKey(key, false, false);
    }
    // The text with '|' at the caret.
    std::string shown() const {
        std::string text = box->getText();
        return text.insert(box->editing().caret(), "|");
    }
    Label* textLabel() const {
        for (Node* node : box->getChildren())
            for (Node* inner : node->getChildren())
                if (auto* label = dynamic_cast<Label*>(inner); label && label->getString() == box->editing().shown())
                    return label;
        return nullptr;
    }

    EditBox* box = nullptr;
    EventListenerKeyboard* keys = nullptr;
    std::vector<KeyCode> reachedTheGame;
};
}  // namespace

TEST_F(TextField, KeysAndShortcutsEditAtTheCaret) {
    ASSERT_TRUE(box->isEditing());
    EditBox::insertText("wtch");
    press(KeyCode::Home);
    press(KeyCode::Right);
    EditBox::insertText("a");
    EXPECT_EQ(shown(), "wa|tch");
    press(KeyCode::End);
    press(KeyCode::Left);
    press(KeyCode::Delete);
    press(KeyCode::Backspace);
    EXPECT_EQ(shown(), "wat|");
    routeKey(KeyCode::Left, true, true);  // a held key repeats inside the box
    EXPECT_EQ(shown(), "wa|t");

    setClipboardText("");
    routeShortcut(EditShortcut::SelectAll);
    routeShortcut(EditShortcut::Copy);
    EXPECT_EQ(clipboardText(), "wat");
    routeShortcut(EditShortcut::Cut);
    EXPECT_EQ(shown(), "|");
    EditBox::insertText("x");
    routeShortcut(EditShortcut::Paste);
    routeShortcut(EditShortcut::Paste);
    EXPECT_EQ(shown(), "xwatwat|");
    // The editing keys stay in the box; the others go on to the game.
    press(KeyCode::Space);
    press(KeyCode::Up);
    EXPECT_EQ(reachedTheGame, std::vector<KeyCode>{KeyCode::Up});
    press(KeyCode::Enter);  // ends editing, as Return does
    EXPECT_FALSE(box->isEditing());
    press(KeyCode::Space);
    routeKey(KeyCode::Right, true, true);  // nor does a held key repeat for the game
    EXPECT_EQ(reachedTheGame, (std::vector<KeyCode>{KeyCode::Up, KeyCode::Space}));
}

TEST_F(TextField, LongTextScrollsInsideTheBoxAndAClickPlacesTheCaret) {
    const std::string text = "a very long answer that does not fit";
    EditBox::insertText(text);
    Label* label = textLabel();
    ASSERT_NE(label, nullptr);
    const Rect boxRect = box->getBoundingBox();
    auto leftEdge = [&] { return label->convertToWorldSpace(Vec2()).x; };
    auto rightEdge = [&] { return label->convertToWorldSpace(Vec2(label->getContentSize().width, 0)).x; };
    // The end, where the caret is, shows inside the border; the start has scrolled out.
    EXPECT_LT(leftEdge(), boxRect.minX());
    EXPECT_LE(rightEdge(), boxRect.maxX());
    EXPECT_GT(rightEdge(), boxRect.maxX() - 10);

    press(KeyCode::Home);  // back to the start: the text's start shows again
    EXPECT_GE(leftEdge(), boxRect.minX());
    EXPECT_GT(rightEdge(), boxRect.maxX());

    // A click just right of the third letter's middle puts the caret after it.
    const float x = leftEdge() + (label->getLetterOffset(2) + label->getLetterOffset(3)) / 2 + 0.3f;
    tap(Vec2(x, 160));
    EXPECT_EQ(box->editing().caret(), 3u);
    EXPECT_TRUE(box->isEditing());
}

TEST_F(TextField, ComposedTextShowsInTheBoxUntilCommitted) {
    EditBox::insertText("ab");
    EditBox::setComposition("\xE3\x81\x8B", -1);
    EXPECT_EQ(box->getText(), "ab");
    ASSERT_NE(textLabel(), nullptr);
    EXPECT_EQ(textLabel()->getString(), "ab\xE3\x81\x8B");
    EditBox::insertText("\xE3\x81\x8B");
    EXPECT_EQ(box->getText(), "ab\xE3\x81\x8B");
    EXPECT_EQ(box->editing().composition(), "");
}
