#pragma once

#include <algorithm>
#include <string>

namespace engine {

// The text of a one-line field with its caret, selection and the text an
// input method is still composing, and the edits a text field knows.
// Positions are byte offsets into the UTF-8 text, always at the start of a
// character; the selection runs between the anchor and the caret.
class TextEditing {
public:
    const std::string& text() const { return text_; }
    size_t caret() const { return caret_; }
    bool hasSelection() const { return anchor_ != caret_; }
    size_t selectionStart() const { return std::min(anchor_, caret_); }
    size_t selectionEnd() const { return std::max(anchor_, caret_); }
    std::string selectedText() const;

    // Replaces everything; the caret goes to the end.
    void setText(const std::string& text);
    // Typed or pasted text replaces the selection. Line breaks are dropped.
    void insert(const std::string& text);
    void deleteBackward();
    void deleteForward();
    // Moving collapses a selection: Left to its start, Right to its end.
    void moveLeft();
    void moveRight();
    void moveHome();
    void moveEnd();
    void moveTo(size_t position);  // snapped back to a character's start
    void selectAll();
    // The selection, removed from the text.
    std::string cut();

    // Composed text shown at the caret until the input method commits it
    // (as an insert) or drops it; `cursor` counts characters into it.
    void setComposition(const std::string& text, int cursor);
    const std::string& composition() const { return composition_; }
    // The text as shown: the composition sits at the caret.
    std::string shown() const;
    // Where the caret is drawn, as a byte offset into shown().
    size_t shownCaret() const;

private:
    size_t previous(size_t at) const;
    size_t next(size_t at) const;
    void deleteSelection();

    std::string text_;
    size_t caret_ = 0;
    size_t anchor_ = 0;
    std::string composition_;
    size_t compositionCursor_ = 0;  // bytes into the composition
};

}  // namespace engine
