#pragma once

#include <string>

#include "engine/input/EventListener.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"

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
// its keyboard or text input); a tap elsewhere, or Return, ends it. Typed
// text goes to the box being edited.
class EditBox : public Node {
public:
    enum class InputMode { SingleLine, Any };

    // `background` is stretched to `size` with nine-slicing.
    static EditBox* create(const Size& size, const std::string& background, int backgroundInset = 0) {
        return createWith<EditBox>(size, background, backgroundInset);
    }
    bool init(const Size& size, const std::string& background, int backgroundInset);

    void setText(const std::string& text);
    const std::string& getText() const { return text_; }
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
    static void deleteBackward();
    static void pressReturn();

    void onEnter() override;
    void onExit() override;
    void update(float dt) override;
    // Text longer than the box is cut at its edges.
    void visit(Renderer& renderer, const VisitState& parent) override;

    EditBox() = default;
    ~EditBox() override;

private:
    void refresh();
    void changeText(const std::string& text);

    Scale9Sprite* background_ = nullptr;
    Label* textLabel_ = nullptr;
    Label* placeholderLabel_ = nullptr;
    Node* caret_ = nullptr;
    RefPtr<EventListenerTouchOneByOne> listener_;
    EditBoxDelegate* delegate_ = nullptr;
    std::string text_;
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
