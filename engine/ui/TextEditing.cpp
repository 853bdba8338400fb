/*
 * Keeps caret_ and anchor_ on character starts while text_ is edited as raw UTF-8 bytes.
 * previous() and next() step over whole characters, and typing, deleting and cutting all go
 * through deleteSelection(), which leaves both positions at the gap. Composed text stays out of
 * text_ and is only spliced in by shown().
 */
#include "engine/ui/TextEditing.h"

#include <algorithm>

namespace engine {

namespace {
bool continues(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// Stops at the end if the text is shorter: in "aéb", 2 characters are 3 bytes, while 9 give 4.
size_t byteOfCharacter(const std::string& text, int characters) {
    size_t at = 0;
    for (int n = 0; n < characters && at < text.size(); ++n) {
        ++at;
        while (at < text.size() && continues(text[at])) ++at;
    }
    return at;
}
}  // namespace

size_t TextEditing::previous(size_t at) const {
    if (at == 0) return 0;
    --at;
    while (at > 0 && continues(text_[at])) --at;
    return at;
}

size_t TextEditing::next(size_t at) const {
    if (at >= text_.size()) return text_.size();
    ++at;
    while (at < text_.size() && continues(text_[at])) ++at;
    return at;
}

std::string TextEditing::selectedText() const {
    return text_.substr(selectionStart(), selectionEnd() - selectionStart());
}

void TextEditing::setText(const std::string& text) {
    text_ = text;
    caret_ = anchor_ = text_.size();
    composition_.clear();
}

void TextEditing::deleteSelection() {
    const size_t start = selectionStart();
    text_.erase(start, selectionEnd() - start);
    caret_ = anchor_ = start;
}

void TextEditing::insert(const std::string& text) {
    std::string clean = text;
    clean.erase(std::remove_if(clean.begin(), clean.end(), [](char c) { return c == '\n' || c == '\r'; }), clean.end());
    composition_.clear();
    // This leaves the caret at the gap, so the insertion point below is right with or without a
    // selection.
    deleteSelection();
    text_.insert(caret_, clean);
    caret_ = anchor_ = caret_ + clean.size();
}

void TextEditing::deleteBackward() {
    // With nothing selected, the character before the caret becomes the selection; at position 0
    // it stays empty and nothing is erased.
    if (!hasSelection()) anchor_ = previous(caret_);
    deleteSelection();
}

void TextEditing::deleteForward() {
    if (!hasSelection()) anchor_ = next(caret_);
    deleteSelection();
}

void TextEditing::moveLeft() { caret_ = anchor_ = hasSelection() ? selectionStart() : previous(caret_); }

void TextEditing::moveRight() { caret_ = anchor_ = hasSelection() ? selectionEnd() : next(caret_); }

void TextEditing::moveHome() { caret_ = anchor_ = 0; }

void TextEditing::moveEnd() { caret_ = anchor_ = text_.size(); }

void TextEditing::moveTo(size_t position) {
    // Clamping first keeps the index within the string; size() itself is readable and holds a
    // null, which isn't a continuation byte.
    position = std::min(position, text_.size());
    while (position > 0 && continues(text_[position])) --position;
    caret_ = anchor_ = position;
}

void TextEditing::selectAll() {
    anchor_ = 0;
    caret_ = text_.size();
}

std::string TextEditing::cut() {
    std::string taken = selectedText();
    deleteSelection();
    return taken;
}

void TextEditing::setComposition(const std::string& text, int cursor) {
    composition_ = text;
    // A negative cursor means the end of the composed text.
    compositionCursor_ = cursor < 0 ? text.size() : byteOfCharacter(text, cursor);
}

std::string TextEditing::shown() const {
    if (composition_.empty()) return text_;
    return text_.substr(0, caret_) + composition_ + text_.substr(caret_);
}

size_t TextEditing::shownCaret() const { return caret_ + (composition_.empty() ? 0 : compositionCursor_); }

}  // namespace engine
