#pragma once

#include <string>

#include "engine/input/EventListener.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/TextEditing.h"

namespace engine {

class EditBox;

class EditBoxDelegate {
public:
    virtual ~EditBoxDelegate() = default;
    virtual void editBoxEditingDidBegin(EditBox* /*box*/) {}
    virtual void editBoxEditingDidEnd(EditBox* /*box*/) {}
    virtual void editBoxTextChanged(EditBox* /*box*/, const std::string& /*text*/) {}
    virtual void editBoxReturn(EditBox* box) = 0;
};

// A single-line text field. A tap on it starts editing (the platform opens
// its keyboard or text input) and puts the caret where it landed; a tap
// elsewhere, or Return, ends it. Typed text, composed text, editing keys and
// the clipboard shortcuts go to the box being edited, at its caret. Text
// longer than the box scrolls inside it to keep the caret in view.
class EditBox : public Node {
public:
    enum class InputMode { SingleLine, Any };

    // `background` is stretched to `size` with nine-slicing.
    static EditBox* create(const Size& size, const std::string& background, int backgroundInset = 0) {
        return createWith<EditBox>(size, background, backgroundInset);
    }
    bool init(const Size& size, const std::string& background, int backgroundInset);

    void setText(const std::string& text);
    const std::string& getText() const { return editing_.text(); }
    const TextEditing& editing() const { return editing_; }
    void setFont(const std::string& font, int size);
    void setFontColor(const Color4B& color);
    void setPlaceHolder(const std::string& text);
    void setPlaceholderFont(const std::string& font, int size);
    void setPlaceholderFontColor(const Color4B& color);
    void setInputMode(InputMode mode) { mode_ = mode; }
    void setDelegate(EditBoxDelegate* delegate) { delegate_ = delegate; }
    EditBoxDelegate* getDelegate() const { return delegate_; }

    void startEditing();
    void endEditing();
    bool isEditing() const { return focused() == this; }

    // The box being edited, if any, and what the platform sends it.
    static EditBox* focused();
    static void insertText(const std::string& text);
    // Text an input method is composing, shown at the caret; empty when it
    // is dropped. `cursor` counts characters into it (-1: at its end).
    static void setComposition(const std::string& text, int cursor = -1);
    static void deleteBackward();
    static void pressReturn();
    // Left, Right, Home, End, Backspace, Delete and Return edit; Space is
    // the box's too (its text arrives as typed text). False for other keys,
    // or when no box is being edited.
    static bool handleKey(KeyCode key);
    static bool handleShortcut(EditShortcut shortcut);

    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

    EditBox() = default;
    ~EditBox() override;

private:
    void refresh();
    // Shows an edit and, when the text changed, tells the delegate.
    void edited(const std::string& before);
    void placeCaretAt(const Vec2& world);
    float offsetOf(size_t shownByte) const;

    Scale9Sprite* background_ = nullptr;
    Node* field_ = nullptr;  // the text's area, which clips it
    Label* textLabel_ = nullptr;
    Label* placeholderLabel_ = nullptr;
    Node* caret_ = nullptr;
    Node* underline_ = nullptr;  // under composed text
    Node* selection_ = nullptr;  // behind selected text
    RefPtr<EventListenerTouchOneByOne> listener_;
    EditBoxDelegate* delegate_ = nullptr;
    TextEditing editing_;
    float scroll_ = 0;  // how far the text is moved left inside the field
    std::string font_;
    int fontSize_ = 20;
    Color4B fontColor_{255, 255, 255, 255};
    std::string placeholder_;
    std::string placeholderFont_;
    int placeholderSize_ = 20;
    Color4B placeholderColor_{128, 128, 128, 255};
    InputMode mode_ = InputMode::SingleLine;
    float blink_ = 0;
    bool touchStartedInside_ = false;
};

}  // namespace engine
