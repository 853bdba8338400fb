#include "engine/ui/EditBox.h"

#include <SDL.h>

#include "engine/input/EventDispatcher.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"

namespace engine {

namespace {
EditBox*& focusedBox() {
    static EditBox* box = nullptr;
    return box;
}
constexpr float kPadding = 0.06f;  // of the box's height, left of the text

bool inside(const Node* node, const Vec2& world) {
    const Vec2 local = node->convertToNodeSpace(world);
    const Size& size = node->getContentSize();
    return local.x >= 0 && local.y >= 0 && local.x <= size.width && local.y <= size.height;
}

void setTextInput(bool on) {
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return;
    if (on)
        SDL_StartTextInput();
    else
        SDL_StopTextInput();
}
}  // namespace

bool EditBox::init(const Size& size, const std::string& background, int backgroundInset) {
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setContentSize(size);
    background_ = Scale9Sprite::create(background, backgroundInset);
    if (!background_) return false;
    background_->setContentSize(size);
    background_->setPosition(size.width / 2, size.height / 2);
    addChild(background_, -1);
    caret_ = LayerColor::create(Color4B(0, 0, 0, 255), std::max(1.0f, size.height * 0.03f), size.height * 0.55f);
    caret_->setVisible(false);
    addChild(caret_, 2);

    listener_.reset(EventListenerTouchOneByOne::create());
    listener_->onTouchBegan = [this](Touch* touch, Event*) {
        touchStartedInside_ = isVisibleOnScreen() && inside(this, touch->getLocation());
        // Claim every touch without swallowing it: a tap elsewhere ends editing.
        return touchStartedInside_ || isEditing();
    };
    listener_->onTouchEnded = [this](Touch* touch, Event*) {
        RefPtr<Node> keep(this);
        if (touchStartedInside_ && inside(this, touch->getLocation()))
            startEditing();
        else if (isEditing())
            endEditing();
    };
    scheduleUpdate();
    return true;
}

EditBox::~EditBox() {
    if (focusedBox() == this) focusedBox() = nullptr;
}

void EditBox::onEnter() {
    Node::onEnter();
    listenWith(listener_.get());
    scheduleUpdate();
}

void EditBox::onExit() {
    if (isEditing()) {
        focusedBox() = nullptr;
        setTextInput(false);
    }
    Node::onExit();
}

void EditBox::setText(const std::string& text) {
    text_ = text;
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

void EditBox::refresh() {
    const Size& size = getContentSize();
    const float left = size.height * kPadding + size.width * 0.04f;
    auto place = [&](Label*& label, const std::string& font, int fontSize) {
        if (label && label->getTTFConfig().fontSize != fontSize) {
            label->removeFromParent();
            label = nullptr;
        }
        if (!label && !font.empty()) {
            label = Label::createWithTTF("", font, static_cast<float>(fontSize));
            if (!label) return;
            label->setAnchorPoint(Vec2(0, 0.5f));
            label->setPosition(left, size.height / 2);
            addChild(label, 1);
        }
    };
    place(textLabel_, font_, fontSize_);
    place(placeholderLabel_, placeholderFont_.empty() ? font_ : placeholderFont_, placeholderSize_);
    if (textLabel_) {
        // Long answers scroll left so the end stays in view.
        textLabel_->setString(text_);
        textLabel_->setTextColor(fontColor_);
        const float room = size.width - 2 * left;
        const float width = textLabel_->getContentSize().width;
        textLabel_->setPosition(width > room ? left + room - width : left, size.height / 2);
        textLabel_->setVisible(!text_.empty());
    }
    if (placeholderLabel_) {
        placeholderLabel_->setString(placeholder_);
        placeholderLabel_->setTextColor(placeholderColor_);
        placeholderLabel_->setVisible(text_.empty());
    }
    if (caret_) {
        float x = left;
        if (textLabel_ && !text_.empty()) x = textLabel_->getPositionX() + textLabel_->getContentSize().width;
        caret_->setPosition(x + 1, size.height * 0.225f);
    }
}

void EditBox::update(float dt) {
    if (!isEditing()) {
        caret_->setVisible(false);
        return;
    }
    blink_ += dt;
    caret_->setVisible(static_cast<int>(blink_ / 0.5f) % 2 == 0);
}

void EditBox::visit(Renderer& renderer, const VisitState& parent) {
    if (!isVisible()) return;
    const Transform world = parent.transform * nodeToParentTransform();
    const Size& size = getContentSize();
    renderer.pushClip(world.apply(Rect(0, 0, size.width, size.height)));
    Node::visit(renderer, parent);
    renderer.popClip();
}

void EditBox::startEditing() {
    if (isEditing()) return;
    if (EditBox* other = focusedBox()) other->endEditing();
    focusedBox() = this;
    blink_ = 0;
    setTextInput(true);
    if (delegate_) delegate_->editBoxEditingDidBegin(this);
}

void EditBox::endEditing() {
    if (!isEditing()) return;
    focusedBox() = nullptr;
    setTextInput(false);
    if (delegate_) delegate_->editBoxEditingDidEnd(this);
}

void EditBox::changeText(const std::string& text) {
    text_ = text;
    refresh();
    if (delegate_) delegate_->editBoxTextChanged(this, text);
}

EditBox* EditBox::focused() { return focusedBox(); }

void EditBox::insertText(const std::string& text) {
    EditBox* box = focusedBox();
    if (!box || text.empty()) return;
    RefPtr<Node> keep(box);
    box->changeText(box->text_ + text);
}

void EditBox::deleteBackward() {
    EditBox* box = focusedBox();
    if (!box || box->text_.empty()) return;
    RefPtr<Node> keep(box);
    std::string text = box->text_;
    // Drop one whole UTF-8 character.
    size_t cut = text.size() - 1;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    text.erase(cut);
    box->changeText(text);
}

void EditBox::pressReturn() {
    EditBox* box = focusedBox();
    if (!box) return;
    RefPtr<Node> keep(box);
    if (box->mode_ != InputMode::SingleLine) {
        box->changeText(box->text_ + "\n");
        return;
    }
    box->endEditing();
    if (box->delegate_) box->delegate_->editBoxReturn(box);
}

}  // namespace engine
