/*
 * Turns text into placed glyph boxes and draws them, redoing the placement only when something
 * changed. Setters store their value and call markDirty(), which queues the label once in a shared
 * list that layOutChanged() empties. Queries that depend on the placement, and draw(), call
 * layout() themselves, so a label measured early costs next to nothing when its turn in the queue
 * comes. Glyphs are made at frame pixel size and divided back into engine units, so a new frame
 * scale also calls for a new layout.
 */
#include "engine/scene/Label.h"

#include <algorithm>
#include <cmath>

#include "engine/render/FileUtils.h"
#include "engine/render/Font.h"
#include "engine/render/LoadFailure.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"

namespace engine {

namespace {
// Labels changed since the frame was last drawn, in the order they changed.
std::list<Label*>& waitingForLayout() {
    // Never freed, so that labels destroyed while the program exits can still take themselves off
    // the list.
    static auto* labels = new std::list<Label*>();
    return *labels;
}
}  // namespace

Label::Label() {
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setCascadeOpacityEnabled(true);
    setCascadeColorEnabled(true);
}

Label::~Label() {
    // The list holds plain pointers, so a label that stayed on it would be used after its death by
    // layOutChanged().
    if (waiting_) waitingForLayout().erase(waitingAt_);
}

void Label::markDirty() {
    dirty_ = true;
    requestRedraw();
    if (waiting_) return;
    waiting_ = true;
    // A std::list iterator stays valid while other labels come and go, which lets the destructor
    // unlink this one without a search.
    waitingAt_ = waitingForLayout().insert(waitingForLayout().end(), this);
}

void Label::layOutChanged() {
    std::list<Label*>& labels = waitingForLayout();
    while (!labels.empty()) {
        Label* label = labels.front();
        // Unlinked and unmarked before layout(), so the stored iterator is not used again and a
        // label changed during its own layout can queue anew.
        labels.pop_front();
        label->waiting_ = false;
        label->layout();
    }
}

Label* Label::createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                            const Size& dimensions, TextHAlignment hAlign, TextVAlignment vAlign) {
    TTFConfig config{fontFile, fontSize};
    return createWith<Label>(config, text, dimensions, hAlign, vAlign);
}

Label* Label::createWithTTF(const TTFConfig& config, const std::string& text, TextHAlignment hAlign, int maxLineWidth) {
    Label* label = createWith<Label>(config, text, Size(), hAlign, TextVAlignment::Top);
    if (label) label->setMaxLineWidth(static_cast<float>(maxLineWidth));
    return label;
}

void Label::setFallbackFont(const std::string& fontFile) {
    Font::setFallbackFont(fontFile.empty() ? "" : FileUtils::instance().fullPathFor(fontFile));
}

bool Label::init(const TTFConfig& config, const std::string& text, const Size& dimensions, TextHAlignment hAlign,
                 TextVAlignment vAlign) {
    if (!setTTFConfig(config)) return false;
    dimensions_ = dimensions;
    hAlign_ = hAlign;
    vAlign_ = vAlign;
    setString(text);
    return true;
}

bool Label::setTTFConfig(const TTFConfig& config) {
    const std::string path = FileUtils::instance().fullPathFor(config.fontFilePath);
    if (path.empty()) {
        reportLoadFailure("missing font " + config.fontFilePath);
        return false;
    }
    TTFConfig resolved = config;
    resolved.fontFilePath = path;
    // Loading at the nominal size only tests the file; font() later asks for the size scaled to
    // the frame. The old configuration stays in place if this fails.
    if (!Font::get(path, std::max(1, static_cast<int>(std::lround(config.fontSize))))) return false;
    config_ = resolved;
    markDirty();
    return true;
}

void Label::setString(const std::string& text) {
    // Setting the same text again keeps the letter colours. Empty text has no code points and so
    // always goes through, which marks the label for layout.
    if (text == text_ && !codepoints_.empty()) return;
    text_ = text;
    codepoints_ = decodeUtf8(text);
    letters_.clear();  // letter colours belong to the old text
    markDirty();
}

void Label::setDimensions(float width, float height) {
    dimensions_ = Size(width, height);
    markDirty();
}

void Label::setMaxLineWidth(float width) {
    maxLineWidth_ = width;
    markDirty();
}

void Label::setLineHeight(float height) {
    lineHeight_ = height;
    markDirty();
}

float Label::getLineHeight() const {
    if (lineHeight_ > 0) return lineHeight_;
    Font* f = font();
    if (!f) return 0;
    // The inverse of the conversion in layout(). A line skip of 60 pixels at 2 pixels per unit and
    // a content scale of 1.5 gives 45, and setting 45 lays lines out 30 units apart again.
    return f->lineSkip() / pixelsPerUnit() * Director::getInstance()->getContentScaleFactor();
}

void Label::setAlignment(TextHAlignment h, TextVAlignment v) {
    hAlign_ = h;
    vAlign_ = v;
    markDirty();
}

void Label::setHorizontalAlignment(TextHAlignment h) {
    hAlign_ = h;
    markDirty();
}

void Label::setVerticalAlignment(TextVAlignment v) {
    vAlign_ = v;
    markDirty();
}

float Label::pixelsPerUnit() const { return Director::getInstance()->getFrameScale(); }

Font* Label::font() const {
    if (config_.fontFilePath.empty()) return nullptr;
    // Size 24 at a frame scale of 1.5 asks for a 36 pixel font; tiny sizes are held at 1 pixel.
    const int pixels = std::max(1, static_cast<int>(std::lround(config_.fontSize * pixelsPerUnit())));
    return Font::get(config_.fontFilePath, pixels);
}

// The index counts code points, not bytes. Letters are made on first request and dropped when the
// text changes, so look them up again after setString().
LabelLetter* Label::getLetter(int index) {
    layout();
    if (index < 0 || index >= static_cast<int>(codepoints_.size())) return nullptr;
    bool drawn = false;
    // Spaces without a picture, line breaks and indices out of range have no letter.
    for (const Placed& p : placed_)
        if (p.index == static_cast<size_t>(index)) drawn = p.glyph != nullptr;
    if (!drawn) return nullptr;
    if (letters_.size() < codepoints_.size()) letters_.resize(codepoints_.size());
    if (!letters_[index]) letters_[index] = LabelLetter::create();
    return letters_[index].get();
}

float Label::getLetterOffset(int index) const {
    Font* f = font();
    if (!f) return 0;
    const float ppu = pixelsPerUnit();
    float x = 0;
    // Adds up advances as if the text ran on one line: wrapping and alignment play no part, and an
    // index past the end gives the full sum.
    for (int i = 0; i < index && i < static_cast<int>(codepoints_.size()); ++i)
        x += f->glyph(codepoints_[i]).advance / ppu;
    return x;
}

int Label::getStringNumLines() {
    layout();
    return lines_;
}

const Size& Label::getContentSize() const {
    layout();
    return Node::getContentSize();
}

void Label::layout() const {
    const float ppu = pixelsPerUnit();
    if (!dirty_ && laidOutScale_ == ppu) return;
    // Cleared first, so that a size query made during this pass returns early instead of starting
    // another.
    dirty_ = false;
    laidOutScale_ = ppu;
    placed_.clear();
    Font* f = font();
    // Without a font nothing is placed, while the last size and line count stand.
    if (!f) return;

    // A fixed width takes precedence over the maximum line width; with neither set, only explicit
    // breaks end a line.
    const float wrap = dimensions_.width > 0 ? dimensions_.width : maxLineWidth_;
    const float fontHeight = f->height() / ppu;
    const float spacing =
        lineHeight_ > 0 ? lineHeight_ / Director::getInstance()->getContentScaleFactor() : f->lineSkip() / ppu;

    // Break into lines of code point ranges: explicit breaks, then greedy
    // word wrap; a word longer than the line is split between letters.
    struct Line {
        // Half open: the space or line break that ended the line is not part of it.
        size_t begin, end;
        float width;
    };
    std::vector<Line> lines;
    auto advance = [&](char32_t c) { return f->glyph(c).advance / ppu; };
    size_t lineStart = 0;
    float width = 0;
    size_t lastSpace = std::string::npos;
    float widthAtSpace = 0;
    // Runs one step past the end so that the last line is closed by the same branch. Empty text
    // therefore still makes one empty line.
    for (size_t i = 0; i <= codepoints_.size(); ++i) {
        if (i == codepoints_.size() || codepoints_[i] == U'\n') {
            lines.push_back({lineStart, i, width});
            lineStart = i + 1;
            width = 0;
            lastSpace = std::string::npos;
            continue;
        }
        const char32_t c = codepoints_[i];
        const float w = advance(c);
        // At 10 units a glyph and a wrap of 50, "abc def" overflows at e, so the line ends at the
        // space with width 30 and d is carried over. Spaces never cause a wrap, and a glyph wider
        // than the wrap still gets a line to itself, so the loop cannot stall.
        if (wrap > 0 && c != U' ' && width + w > wrap && i > lineStart) {
            if (lastSpace != std::string::npos && lastSpace >= lineStart) {
                lines.push_back({lineStart, lastSpace, widthAtSpace});
                lineStart = lastSpace + 1;
                width = 0;
                for (size_t k = lineStart; k < i; ++k) width += advance(codepoints_[k]);
            } else {
                lines.push_back({lineStart, i, width});
                lineStart = i;
                width = 0;
            }
            lastSpace = std::string::npos;
        }
        if (c == U' ') {
            lastSpace = i;
            // Taken before the space is added, so a line broken here is aligned without its
            // trailing space.
            widthAtSpace = width;
        }
        width += w;
    }

    float textWidth = 0;
    for (const Line& line : lines) textWidth = std::max(textWidth, line.width);
    const float boxWidth = dimensions_.width > 0 ? dimensions_.width : textWidth;
    const float textHeight = lines.size() * spacing;
    const float boxHeight = dimensions_.height > 0 ? dimensions_.height : std::max(textHeight, fontHeight);
    // Engine y grows upwards, so lines are laid downwards from here. In a box 100 high, text 60
    // high starts at 100 for Top, 80 for Center and 60 for Bottom; centred text taller than the
    // box sticks out equally at both ends.
    float top = boxHeight;
    if (dimensions_.height > 0 && vAlign_ == TextVAlignment::Center) top = (boxHeight + textHeight) / 2;
    if (dimensions_.height > 0 && vAlign_ == TextVAlignment::Bottom) top = textHeight;

    for (size_t n = 0; n < lines.size(); ++n) {
        const Line& line = lines[n];
        float x = 0;
        if (hAlign_ == TextHAlignment::Center) x = (boxWidth - line.width) / 2;
        if (hAlign_ == TextHAlignment::Right) x = boxWidth - line.width;
        // Glyph boxes are centred in their line slot.
        const float glyphTop = top - n * spacing - (spacing - fontHeight) / 2;
        for (size_t i = line.begin; i < line.end; ++i) {
            const Glyph& g = f->glyph(codepoints_[i]);
            if (g.texture) {
                const float w = g.width / ppu;
                const float h = g.height / ppu;
                // The glyph's address is kept until the next layout, so the font must not move its
                // glyphs in memory meanwhile.
                placed_.push_back({i, &g, Rect(x, glyphTop - h, w, h)});
            }
            x += g.advance / ppu;
        }
    }
    lines_ = static_cast<int>(lines.size());
    laidOutSize_ = Size(boxWidth, boxHeight);
    // The size is a cached result, and layout() is const so that const getters can refresh it;
    // hence the cast.
    const_cast<Label*>(this)->Node::setContentSize(laidOutSize_);
}

void Label::draw(Renderer& renderer, const Transform& world, uint8_t opacity, const Color3B& color) {
    layout();
    const Color3B base = modulate(color, Color3B(textColor_.r, textColor_.g, textColor_.b));
    const uint8_t alpha = modulate(opacity, textColor_.a);
    // One call per atlas page: the label's own font, maybe a fallback's.
    std::vector<std::pair<Texture*, std::vector<TexturedQuad>>> batches;
    for (const Placed& p : placed_) {
        const auto* glyph = static_cast<const Glyph*>(p.glyph);
        Color3B tint = base;
        uint8_t letterAlpha = alpha;
        // Letters exist only where getLetter() made them, so the list may be shorter than the text
        // or have gaps.
        if (p.index < letters_.size() && letters_[p.index]) {
            const LabelLetter* letter = letters_[p.index].get();
            if (!letter->isVisible()) continue;
            // A letter's own colour replaces the label's tint, while its opacity multiplies with
            // the label's.
            if (letter->hasOwnColor()) tint = letter->getColor();
            letterAlpha = modulate(alpha, letter->getOpacity());
        }
        Texture* page = glyph->texture.get();
        auto batch = std::find_if(batches.begin(), batches.end(), [page](const auto& b) { return b.first == page; });
        if (batch == batches.end()) batch = batches.insert(batches.end(), {page, {}});
        batch->second.push_back(
            {glyph->x, glyph->y, glyph->width, glyph->height, world.apply(p.box), tint, letterAlpha});
    }
    // Pages are drawn in the order of their first glyph, so text that mixes fonts is not drawn
    // strictly from left to right.
    for (const auto& [page, quads] : batches) renderer.drawQuads(page, quads);
}

}  // namespace engine
