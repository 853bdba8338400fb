#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "engine/base/Ref.h"
#include "engine/render/Texture.h"

typedef struct _TTF_Font TTF_Font;
struct SDL_Surface;

namespace engine {

// One glyph rendered white, to be tinted when drawn: a region of one of its
// font's atlas pages, as tall as the font's line box, so it sits at the line's
// top. All fonts share the pages, so a label draws in one call or few.
struct Glyph {
    RefPtr<Texture> texture;  // the page; null for glyphs that draw nothing
    int x = 0, y = 0;         // the region in the page, pixels from its top-left
    int width = 0, height = 0;
    int advance = 0;  // pixels
};

// A TrueType face at one pixel size, with its glyphs cached.
class Font {
public:
    // Null when the file cannot be opened as a font. Fonts live until exit.
    static Font* get(const std::string& path, int pixelSize);
    // Closes every font; call before shutting the font engine down.
    static void closeAll();
    // A font that draws the letters another font lacks (arrows, circled
    // digits); "" for none.
    static void setFallbackFont(const std::string& path) { fallbackPath() = path; }

    const Glyph& glyph(uint32_t codepoint);
    int height() const { return height_; }
    int lineSkip() const { return lineSkip_; }
    int pixelSize() const { return pixelSize_; }

    ~Font();

private:
    Font(TTF_Font* font, int pixelSize, const std::string& path);
    static std::string& fallbackPath();
    // Copies a rendered glyph into a page with room for it.
    static void pack(SDL_Surface* rendered, Glyph& glyph);

    TTF_Font* font_;
    std::string path_;
    int pixelSize_;
    int height_;
    int lineSkip_;
    std::map<uint32_t, Glyph> glyphs_;
};

// Decodes UTF-8 into code points; a malformed byte stands for itself.
std::u32string decodeUtf8(const std::string& text);

}  // namespace engine
