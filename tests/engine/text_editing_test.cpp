#include <gtest/gtest.h>

#include <sstream>

#include "engine/ui/TextEditing.h"

using engine::TextEditing;

namespace {
// Plays space-separated edits: "t:TEXT" inserts TEXT ('_' for a space, '~'
// for a line break),
// the rest name one edit each. Shows the text with '|' at the caret.
std::string play(const std::string& start, const std::string& edits, std::string* cut = nullptr) {
    TextEditing editing;
    editing.setText(start);
    std::istringstream words(edits);
    std::string word;
    while (words >> word) {
        if (word.rfind("t:", 0) == 0) {
            std::string text = word.substr(2);
            for (char& c : text) c = c == '_' ? ' ' : c == '~' ? '\n' : c;
            editing.insert(text);
        } else if (word == "left") {
            editing.moveLeft();
        } else if (word == "right") {
            editing.moveRight();
        } else if (word == "home") {
            editing.moveHome();
        } else if (word == "end") {
            editing.moveEnd();
        } else if (word == "bs") {
            editing.deleteBackward();
        } else if (word == "del") {
            editing.deleteForward();
        } else if (word == "all") {
            editing.selectAll();
        } else if (word == "cut") {
            if (cut) *cut = editing.cut();
        } else if (word.rfind("at:", 0) == 0) {
            editing.moveTo(std::stoul(word.substr(3)));
        } else {
            ADD_FAILURE() << "unknown edit " << word;
        }
    }
    std::string shown = editing.text();
    return shown.insert(editing.caret(), "|");
}
}  // namespace

TEST(TextEditing, EditsActAtTheCaret) {
    struct Case {
        const char* start;
        const char* edits;
        const char* expected;
    };
    const Case cases[] = {
        {"", "t:watch", "watch|"},
        {"wtch", "left left left t:a", "wa|tch"},
        {"watch", "home t:a_", "a |watch"},
        {"watch", "home end t:es", "watches|"},
        {"watch", "left left bs", "wa|ch"},
        {"watch", "left left del", "wat|h"},
        {"watch", "home bs", "|watch"},      // nothing before the caret
        {"watch", "del", "watch|"},          // nothing after it
        {"watch", "right right", "watch|"},  // the end holds
        {"watch", "home left", "|watch"},    // so does the start
        {"watch", "all t:x", "x|"},          // typing replaces the selection
        {"watch", "all bs", "|"},
        {"watch", "all del", "|"},
        {"watch", "all left", "|watch"},  // moving collapses the selection
        {"watch", "all right", "watch|"},
        {"watch", "at:2 t:-", "wa-|tch"},  // a click puts the caret between letters
        {"watch", "at:99", "watch|"},
        {"a\xC3\xA9z", "left left", "a|\xC3\xA9z"},  // é is one letter of two bytes
        {"a\xC3\xA9z", "left bs", "a|z"},
        {"a\xC3\xA9z", "home right del", "a|z"},
        {"a\xC3\xA9z", "at:2", "a|\xC3\xA9z"},  // inside a letter: snapped to its start
        {"", "t:two~lines~", "twolines|"},      // a one-line field drops line breaks
    };
    for (const Case& c : cases) EXPECT_EQ(play(c.start, c.edits), c.expected) << c.start << " / " << c.edits;
}

TEST(TextEditing, CutTakesTheSelectionAndTypingReplacesIt) {
    std::string taken;
    EXPECT_EQ(play("watch", "all cut", &taken), "|");
    EXPECT_EQ(taken, "watch");
    EXPECT_EQ(play("watch", "cut", &taken), "watch|");  // nothing selected: nothing taken
    EXPECT_EQ(taken, "");
}

TEST(TextEditing, ComposedTextShowsAtTheCaretUntilCommitted) {
    TextEditing editing;
    editing.setText("ac");
    editing.moveLeft();
    editing.setComposition("\xE3\x81\x8B\xE3\x81\x84", 1);  // two letters of three bytes, cursor after the first
    EXPECT_EQ(editing.text(), "ac");                        // not part of the text yet
    EXPECT_EQ(editing.shown(),
              "a\xE3\x81\x8B\xE3\x81\x84"
              "c");
    EXPECT_EQ(editing.shownCaret(), 4u);
    editing.insert("\xE4\xBC\x9A");  // the input method commits its choice
    EXPECT_EQ(editing.composition(), "");
    EXPECT_EQ(editing.text(),
              "a\xE4\xBC\x9A"
              "c");
    EXPECT_EQ(editing.caret(), 4u);
    editing.setComposition("x", -1);
    editing.setComposition("", 0);  // dropped
    EXPECT_EQ(editing.shown(), editing.text());
}
