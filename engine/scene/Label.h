#pragma once

#include <list>
#include <string>
#include <vector>

#include "engine/scene/Node.h"

namespace engine {

class Font;

enum class TextHAlignment { Left, Center, Right };
enum class TextVAlignment { Top, Center, Bottom };

struct TTFConfig {
    std::string fontFilePath;
    float fontSize = 12;
};

// One letter of a label. Its colour, once set, replaces the label's colour
// for that letter until the label's text changes.
class LabelLetter : public Node {
public:
    static LabelLetter* create() { return createWith<LabelLetter>(); }
    void setColor(const Color3B& color) override {
        Node::setColor(color);
        ownColor_ = true;
    }
    bool hasOwnColor() const { return ownColor_; }

private:
    bool ownColor_ = false;
};

// TrueType text. Sizes are engine units; glyphs are rendered at the screen's
// pixel density. The line height, when set, counts in font-texture pixels
// (engine units times the content scale factor), like the font's own.
class Label : public Node {
public:
    static Label* createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                                const Size& dimensions = Size(), TextHAlignment hAlign = TextHAlignment::Left,
                                TextVAlignment vAlign = TextVAlignment::Top);
    static Label* createWithTTF(const TTFConfig& config, const std::string& text,
                                TextHAlignment hAlign = TextHAlignment::Left, int maxLineWidth = 0);

    // The font that draws letters a label's own font lacks, for every label.
    static void setFallbackFont(const std::string& fontFile);
    // Lays out every label changed since the last call, rendering the letters
    // they lack: called before a frame is drawn, so no glyph page is written
    // to between two drawings from it (the renderer would wait in between).
    static void layOutChanged();

    bool init(const TTFConfig& config, const std::string& text, const Size& dimensions, TextHAlignment hAlign,
              TextVAlignment vAlign);
    // False when the font file is missing or cannot be opened.
    bool setTTFConfig(const TTFConfig& config);
    const TTFConfig& getTTFConfig() const { return config_; }

    virtual void setString(const std::string& text);
    const std::string& getString() const { return text_; }
    void setTextColor(const Color4B& color) { changeTo(textColor_, color); }
    const Color4B& getTextColor() const { return textColor_; }
    void setDimensions(float width, float height);
    void setWidth(float width) { setDimensions(width, dimensions_.height); }
    const Size& getDimensions() const { return dimensions_; }
    void setMaxLineWidth(float width);
    void setLineHeight(float height);
    float getLineHeight() const;
    void setAlignment(TextHAlignment h) { setHorizontalAlignment(h); }
    void setAlignment(TextHAlignment h, TextVAlignment v);
    void setHorizontalAlignment(TextHAlignment h);
    void setVerticalAlignment(TextVAlignment v);

    // The node of letter `index` (code points, counting spaces and line
    // breaks), or null where that letter draws nothing or does not exist.
    LabelLetter* getLetter(int index);
    int getStringLength() const { return static_cast<int>(codepoints_.size()); }
    // Where letter `index` starts, from the left edge of a one-line,
    // left-aligned label; the string's length gives where the text ends.
    float getLetterOffset(int index) const;
    int getStringNumLines();

    const Size& getContentSize() const override;
    void draw(Renderer& renderer, const Transform& world, uint8_t opacity, const Color3B& color) override;

public:
    Label();
    ~Label() override;

private:
    struct Placed {
        size_t index;       // code point index
        const void* glyph;  // Glyph*, null for blanks
        Rect box;           // in label coordinates
    };

    void markDirty();
    void layout() const;
    Font* font() const;
    float pixelsPerUnit() const;

    TTFConfig config_;
    std::string text_;
    std::u32string codepoints_;
    Color4B textColor_{255, 255, 255, 255};
    Size dimensions_;
    float maxLineWidth_ = 0;
    float lineHeight_ = 0;  // 0: the font's own
    TextHAlignment hAlign_ = TextHAlignment::Left;
    TextVAlignment vAlign_ = TextVAlignment::Top;

    mutable bool dirty_ = true;
    mutable float laidOutScale_ = 0;
    mutable std::vector<Placed> placed_;
    mutable int lines_ = 0;
    mutable Size laidOutSize_;
    std::vector<RefPtr<LabelLetter>> letters_;
    bool waiting_ = false;  // in the list layOutChanged() works through, at waitingAt_
    std::list<Label*>::iterator waitingAt_;
};

}  // namespace engine
