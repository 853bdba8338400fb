/*
 * Implements a text field whose contents live in a TextEditing object and are shown by labels
 * inside a clipping node. A shared pointer names the one box being edited; the static input
 * functions act on that box and do nothing useful without it. Touches, keys, typed text and
 * shortcuts change the TextEditing state, then refresh() lays out text, scroll, caret, selection
 * and underline from it. edited() also tells the delegate when the text itself changed. The
 * blinking of the caret is left to update().
 */
#include "engine/ui/EditBox.h"

#include "engine/input/EventDispatcher.h"
#include "engine/platform/Clipboard.h"
#include "engine/platform/TextInput.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"

namespace engine {

namespace {
// Returns a reference so that callers can both read and reassign the pointer. It does not own the
// box, which is why the destructor and onExit() clear it.
EditBox*& focusedBox() {
    static EditBox* box = nullptr;
    return box;
}
constexpr float kPadding = 0.06f;  // of the box's height, left of the text

// Tests in the node's own coordinates, with all four edges counting as inside.
bool inside(const Node* node, const Vec2& world) {
    const Vec2 local = node->convertToNodeSpace(world);
    const Size& size = node->getContentSize();
    return local.x >= 0 && local.y >= 0 && local.x <= size.width && local.y <= size.height;
}

// The box on the device frame, in pixels from the top-left.
Rect framePixels(const Node* box) {
    const GLView* view = Director::getInstance()->getOpenGLView();
    if (!view) return Rect();
    const Size& size = box->getContentSize();
    const Vec2 low = box->convertToWorldSpace(Vec2()) - view->getVisibleOrigin();
    const Vec2 high = box->convertToWorldSpace(Vec2(size.width, size.height)) - view->getVisibleOrigin();
    const float frameHeight = view->getFrameSize().height;
    // World y grows upwards and frame y downwards, so the top comes from the box's high corner: in
    // a frame 600 high at scale 1, a high edge at 500 gives a top of 100.
    return Rect(low.x * view->getScaleX(), frameHeight - high.y * view->getScaleY(),
                (high.x - low.x) * view->getScaleX(), (high.y - low.y) * view->getScaleY());
}

// Counts the UTF-8 characters that start before the given byte. Continuation bytes have the form
// 10xxxxxx and are skipped: in a string of a 1-byte, a 2-byte and a 1-byte character, byte 3 gives
// index 2.
int characterIndex(const std::string& text, size_t byte) {
    int count = 0;
    for (size_t i = 0; i < byte && i < text.size(); ++i) count += (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80;
    return count;
}

// Draws its children only inside its own rectangle.
class ClipArea : public Node {
public:
    static ClipArea* create() { return createWith<ClipArea>(); }
    void visit(Renderer& renderer, const VisitState& parent) override { visitClipped(renderer, parent); }
};
}  // namespace

bool EditBox::init(const Size& size, const std::string& background, int backgroundInset) {
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setContentSize(size);
    background_ = Scale9Sprite::create(background, backgroundInset);
    if (!background_) return false;
    background_->setContentSize(size);
    background_->setPosition(size.width / 2, size.height / 2);
    addChild(background_, -1);

    // The text stays inside the padding, so it never runs over the border;
    // a caret's width of slack on each side keeps the caret whole at the ends.
    const float caretWidth = std::max(1.0f, size.height * 0.03f);
    const float left = size.height * kPadding + size.width * 0.04f;
    field_ = ClipArea::create();
    // For a box of 200 by 50, the caret is 1.5 wide and left is 11, so the field is 200 - 22 + 3 =
    // 181 wide and starts at 9.5. refresh() takes the slack off again, leaving 178 for text. The
    // lower limit of 0 covers boxes too narrow for their padding.
    field_->setContentSize(Size(std::max(0.0f, size.width - 2 * left + 2 * caretWidth), size.height));
    field_->setPosition(left - caretWidth, 0);
    addChild(field_, 1);
    caret_ = LayerColor::create(Color4B(0, 0, 0, 255), caretWidth, size.height * 0.55f);
    caret_->setVisible(false);
    field_->addChild(caret_, 2);
    underline_ = LayerColor::create(Color4B(0, 0, 0, 255), 1, std::max(1.0f, size.height * 0.025f));
    underline_->setVisible(false);
    field_->addChild(underline_, 2);
    selection_ = LayerColor::create(Color4B(110, 160, 230, 110), 1, size.height * 0.6f);
    selection_->setVisible(false);
    field_->addChild(selection_, 0);

    listener_.reset(EventListenerTouchOneByOne::create());
    listener_->onTouchBegan = [this](Touch* touch, Event*) {
        // Remembered for onTouchEnded, which needs the touch to both start and end inside before
        // it begins editing. Any other touch that was claimed ends the editing in progress,
        // including one dragged off the box.
        touchStartedInside_ = isVisibleOnScreen() && inside(this, touch->getLocation());
        // Claim every touch without swallowing it: a tap elsewhere ends editing.
        return touchStartedInside_ || isEditing();
    };
    listener_->onTouchEnded = [this](Touch* touch, Event*) {
        // Delegate calls made while starting or ending may release the box, so it is kept alive
        // until the handler returns.
        RefPtr<Node> keep(this);
        if (touchStartedInside_ && inside(this, touch->getLocation())) {
            startEditing();
            placeCaretAt(touch->getLocation());
        } else if (isEditing()) {
            endEditing();
        }
    };
    scheduleUpdate();
    return true;
}

EditBox::~EditBox() {
    // Without this the static input functions would go on using a destroyed box.
    if (focusedBox() == this) focusedBox() = nullptr;
}

void EditBox::onEnter() {
    Node::onEnter();
    listenWith(listener_.get());
    scheduleUpdate();
}

void EditBox::onExit() {
    // Leaving the scene drops the focus and closes the text input directly; unlike endEditing(),
    // it does not notify the delegate.
    if (isEditing()) {
        focusedBox() = nullptr;
        stopTextInput();
    }
    Node::onExit();
}

// Text set from code is not reported to the delegate; only edited() does that.
void EditBox::setText(const std::string& text) {
    editing_.setText(text);
    refresh();
}

void EditBox::setFont(const std::string& font, int size) {
    font_ = font;
    fontSize_ = size;
    refresh();
}

void EditBox::setFontColor(const Color4B& color) {
    fontColor_ = color;
    refresh();
}

void EditBox::setPlaceHolder(const std::string& text) {
    placeholder_ = text;
    refresh();
}

void EditBox::setPlaceholderFont(const std::string& font, int size) {
    placeholderFont_ = font;
    placeholderSize_ = size;
    refresh();
}

void EditBox::setPlaceholderFontColor(const Color4B& color) {
    placeholderColor_ = color;
    refresh();
}

// Takes a byte position in the shown string, whereas the label numbers its letters by character,
// hence the conversion. Returns 0 while there is no label.
float EditBox::offsetOf(size_t shownByte) const {
    if (!textLabel_) return 0;
    return textLabel_->getLetterOffset(characterIndex(textLabel_->getString(), shownByte));
}

// Rebuilds everything visible from the current state, so every setter and edit can simply call it.
// It relies on the children made in init(), above all the caret, whose width is the slack at each
// end of the field.
void EditBox::refresh() {
    const Size& size = getContentSize();
    const float slack = caret_->getContentSize().width;
    // Takes the label pointer by reference so that it can replace the member itself. With no font
    // set yet no label is made, and a later refresh() tries again.
    auto place = [&](Label*& label, const std::string& font, int fontSize) {
        if (label && label->getTTFConfig().fontSize != fontSize) {
            label->removeFromParent();
            label = nullptr;
        }
        if (!label && !font.empty()) {
            label = Label::createWithTTF("", font, static_cast<float>(fontSize));
            if (!label) return;
            label->setAnchorPoint(Vec2(0, 0.5f));
            label->setPosition(slack, size.height / 2);
            field_->addChild(label, 1);
        }
    };
    place(textLabel_, font_, fontSize_);
    // The placeholder borrows the text's font when it has none of its own, but keeps its own size.
    place(placeholderLabel_, placeholderFont_.empty() ? font_ : placeholderFont_, placeholderSize_);
    const std::string shown = editing_.shown();
    if (placeholderLabel_) {
        placeholderLabel_->setString(placeholder_);
        placeholderLabel_->setTextColor(placeholderColor_);
        placeholderLabel_->setVisible(shown.empty());
    }
    if (!textLabel_) return;
    textLabel_->setString(shown);
    textLabel_->setTextColor(fontColor_);
    textLabel_->setVisible(!shown.empty());

    // Scroll just enough to keep the caret in view, and never further than
    // the end of the text needs.
    const float room = field_->getContentSize().width - 2 * slack;
    const float caretX = offsetOf(editing_.shownCaret());
    const float textWidth = offsetOf(shown.size());
    // With room 100 and the caret at 150, the scroll becomes 50. If the caret then moves to 20,
    // the next test brings the scroll back to 20.
    if (caretX - scroll_ > room) scroll_ = caretX - room;
    if (caretX - scroll_ < 0) scroll_ = caretX;
    // After deletions the text may need less scroll: at width 120 and room 100 the limit is 20.
    // Text shorter than the room makes the limit negative, and the outer max turns that into 0.
    scroll_ = std::max(0.0f, std::min(scroll_, textWidth - room));
    textLabel_->setPosition(slack - scroll_, size.height / 2);
    caret_->setPosition(slack - scroll_ + caretX - slack / 2, size.height * 0.225f);

    selection_->setVisible(editing_.hasSelection() && isEditing());
    if (editing_.hasSelection()) {
        const float from = offsetOf(editing_.selectionStart());
        const float to = offsetOf(editing_.selectionEnd());
        selection_->setContentSize(Size(to - from, selection_->getContentSize().height));
        selection_->setPosition(slack - scroll_ + from, size.height * 0.2f);
    }

    const std::string& composing = editing_.composition();
    underline_->setVisible(!composing.empty());
    if (!composing.empty()) {
        // Composed text sits at the caret within the shown string, so the underline covers its
        // byte length from there.
        const float from = offsetOf(editing_.caret());
        const float to = offsetOf(editing_.caret() + composing.size());
        underline_->setContentSize(Size(to - from, underline_->getContentSize().height));
        underline_->setPosition(slack - scroll_ + from, size.height * 0.2f);
    }
}

void EditBox::placeCaretAt(const Vec2& world) {
    if (!textLabel_) return;
    // The label's x already includes the scroll, so subtracting it gives a distance along the text
    // itself.
    const float x = field_->convertToNodeSpace(world).x - textLabel_->getPositionX();
    const std::string& text = editing_.text();
    size_t best = 0;
    float bestDistance = std::abs(offsetOf(0) - x);
    for (size_t at = 1; at <= text.size(); ++at) {
        // The caret may only stand where a character starts or at the very end, never between the
        // bytes of one character. On a tie the earlier place wins, since a later one must be
        // strictly closer.
        if (at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) continue;
        const float distance = std::abs(offsetOf(at) - x);
        if (distance < bestDistance) {
            best = at;
            bestDistance = distance;
        }
    }
    editing_.setComposition("", 0);
    editing_.moveTo(best);
    blink_ = 0;
    refresh();
}

void EditBox::update(float dt) {
    if (!isEditing()) {
        caret_->setVisible(false);
        return;
    }
    blink_ += dt;
    // Half a second on, half a second off: 0.3 gives 0 and shows the caret, 0.7 gives 1 and hides
    // it, 1.2 gives 2 and shows it. Resetting blink_ to 0 therefore makes the caret visible at
    // once after an edit.
    caret_->setVisible(static_cast<int>(blink_ / 0.5f) % 2 == 0);
}

void EditBox::startEditing() {
    if (isEditing()) return;
    // Only one box can hold the focus, so the previous one finishes first, and its delegate hears
    // of the end before this one hears of the beginning.
    if (EditBox* other = focusedBox()) other->endEditing();
    focusedBox() = this;
    blink_ = 0;
    startTextInput(framePixels(this));
    if (delegate_) delegate_->editBoxEditingDidBegin(this);
}

void EditBox::endEditing() {
    if (!isEditing()) return;
    // Cleared before refresh() and the delegate call: refresh() then hides the selection, and a
    // delegate that calls endEditing() again returns straight away.
    focusedBox() = nullptr;
    editing_.setComposition("", 0);
    refresh();
    stopTextInput();
    if (delegate_) delegate_->editBoxEditingDidEnd(this);
}

// Needs the text as it was before the change. Caret moves and copying leave it equal, so they
// restart the blink and redraw without notifying the delegate.
void EditBox::edited(const std::string& before) {
    blink_ = 0;
    refresh();
    if (delegate_ && editing_.text() != before) delegate_->editBoxTextChanged(this, editing_.text());
}

EditBox* EditBox::focused() { return focusedBox(); }

void EditBox::insertText(const std::string& text) {
    EditBox* box = focusedBox();
    if (!box || text.empty()) return;
    // The delegate called from edited() may release the box, so a reference is held until the end.
    RefPtr<Node> keep(box);
    const std::string before = box->editing_.text();
    box->editing_.insert(text);
    box->edited(before);
}

void EditBox::setComposition(const std::string& text, int cursor) {
    EditBox* box = focusedBox();
    if (!box) return;
    // Only redraws: text still being composed is not announced to the delegate.
    box->editing_.setComposition(text, cursor);
    box->refresh();
}

void EditBox::deleteBackward() { handleKey(KeyCode::Backspace); }

void EditBox::pressReturn() {
    EditBox* box = focusedBox();
    if (!box) return;
    RefPtr<Node> keep(box);
    if (box->mode_ != InputMode::SingleLine) return;  // one line is all a box holds
    box->endEditing();
    // The delegate first gets the end of editing from endEditing(), then the return. It is read
    // again here because that first call may have replaced it.
    if (box->delegate_) box->delegate_->editBoxReturn(box);
}

bool EditBox::handleKey(KeyCode key) {
    EditBox* box = focusedBox();
    if (!box) return false;
    RefPtr<Node> keep(box);
    TextEditing& editing = box->editing_;
    // A copy, since the edit below changes the string that edited() has to compare with.
    const std::string before = editing.text();
    switch (key) {
        case KeyCode::Left: editing.moveLeft(); break;
        case KeyCode::Right: editing.moveRight(); break;
        case KeyCode::Home: editing.moveHome(); break;
        case KeyCode::End: editing.moveEnd(); break;
        case KeyCode::Backspace: editing.deleteBackward(); break;
        case KeyCode::Delete: editing.deleteForward(); break;
        // Returns directly because pressReturn() does its own refresh and notification.
        case KeyCode::Enter: pressReturn(); return true;
        case KeyCode::Space: return true;
        default: return false;
    }
    box->edited(before);
    return true;
}

bool EditBox::handleShortcut(EditShortcut shortcut) {
    EditBox* box = focusedBox();
    if (!box) return false;
    RefPtr<Node> keep(box);
    TextEditing& editing = box->editing_;
    const std::string before = editing.text();
    switch (shortcut) {
        case EditShortcut::SelectAll: editing.selectAll(); break;
        case EditShortcut::Copy:
            // With nothing selected, Copy and Cut leave the clipboard as it was.
            if (editing.hasSelection()) setClipboardText(editing.selectedText());
            break;
        case EditShortcut::Cut:
            if (editing.hasSelection()) setClipboardText(editing.cut());
            break;
        case EditShortcut::Paste: editing.insert(clipboardText()); break;
    }
    box->edited(before);
    return true;
}

}  // namespace engine
