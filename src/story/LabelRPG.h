#pragma once

#include <string>

#include "engine/scene/Label.h"

// The story text window's label: types a line one character per timer tick
// and can show a range of letters in red to stress a clue.
class LabelRPG : public engine::Label {
public:
    // The label is left- and top-aligned whatever `hAlign` says; null when
    // the font cannot be used.
    static LabelRPG* createWithTTF(const engine::TTFConfig& config, const std::string& text,
                                   engine::TextHAlignment hAlign, int maxLineWidth);

    // Starts typing `text`, one character every `interval` seconds, with
    // `highlightCount` letters from `highlightStart` on in red. The line on
    // screen stays until the first tick.
    void setStringWithRunText(const std::string& text, float interval, int highlightStart, int highlightCount);
    // Stops typing and shows the whole line with its highlight.
    void setStringAllText();

    bool isRunning = false;
    int typedLength = 0;
    std::string fullText;
    int highlightStart = 0;
    int highlightEnd = 0;
    int highlightCount = 0;

private:
    void typeNext();
    void colourHighlight(int end);
    bool builtFromTTF = false;
};
