/*
 * Types a line by showing an ever longer prefix of fullText, one UTF-8 character per timer tick.
 * setStringWithRunText() stores the line and its highlight and starts the timer, and typeNext()
 * lengthens the prefix until it stops the timer itself. setStringAllText() cuts this short.
 * isRunning tells the owner whether a line is still being typed.
 */
#include "story/LabelRPG.h"

#include <algorithm>

#include "engine/base/Trace.h"
#include "engine/render/FileUtils.h"

using namespace engine;

namespace {
const char* kTimer = "textTimer";

// The byte length of the UTF-8 sequence that starts with b.
int sequenceLength(unsigned char b) { return b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4; }

std::string escapedLines(const std::string& text) {
    std::string out;
    for (char c : text) out += c == '\n' ? std::string("\\n") : std::string(1, c);
    return out;
}
}  // namespace

LabelRPG* LabelRPG::createWithTTF(const TTFConfig& config, const std::string& text, TextHAlignment /*hAlign*/,
                                  int maxLineWidth) {
    auto* label = new LabelRPG();
    if (!FileUtils::instance().isFileExist(config.fontFilePath) ||
        !label->init(config, text, Size(), TextHAlignment::Left, TextVAlignment::Top)) {
        delete label;
        return nullptr;
    }
    label->builtFromTTF = true;
    label->setMaxLineWidth(static_cast<float>(maxLineWidth));
    label->autorelease();
    return label;
}

void LabelRPG::setStringWithRunText(const std::string& text, float interval, int start, int count) {
    highlightStart = start;
    highlightCount = count;
    highlightEnd = start + count;
    if (count == 0) setColor(Color3B::black());
    // Only createWithTTF() sets this flag; any other label keeps the highlight range but types
    // nothing.
    if (!builtFromTTF) return;
    typedLength = 0;
    fullText = text;
    isRunning = true;
    Trace::event("label-run", start, count, escapedLines(text));
    schedule([this](float) { typeNext(); }, interval, kTimer);
}

void LabelRPG::typeNext() {
    const int total = static_cast<int>(fullText.size());
    // The end is noticed one tick after the last character: a 20-character line stops at tick 21,
    // and isRunning stays true until then.
    if (typedLength == total) {
        unschedule(kTimer);
        isRunning = false;
        return;
    }
    // Advances by whole characters, so the prefix does not cut one in half: a first byte of 0xE3
    // moves on by 3 bytes.
    typedLength += sequenceLength(static_cast<unsigned char>(fullText[typedLength]));
    setString(fullText.substr(0, std::min(typedLength, total)));
    if (highlightCount != 0) colourHighlight(std::min(highlightEnd, typedLength));
}

void LabelRPG::setStringAllText() {
    unschedule(kTimer);
    setString(fullText);
    if (highlightCount != 0) colourHighlight(highlightEnd);
    isRunning = false;
}

void LabelRPG::colourHighlight(int end) {
    // Indexes for which the label has no letter are skipped.
    for (int i = highlightStart; i < end; ++i)
        if (LabelLetter* letter = getLetter(i)) letter->setColor(Color3B::red());
}
