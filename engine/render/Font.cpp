/*
 * Opens fonts, renders their glyphs on first use and packs the images into atlas pages that the
 * fonts share. A caller gets a font from the cache by path and size and asks it for glyphs by code
 * point; a miss is measured, rendered, packed and then remembered. The font cache, the page being
 * filled and the fallback path are statics used without a lock, so the calls belong on one thread.
 * UTF-8 text is turned into the code points that glyph lookup takes by a separate decoder.
 */
#include "engine/render/Font.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/render/FrameWork.h"
#include "engine/render/LoadFailure.h"
#include "engine/render/PictureFile.h"

namespace engine {

namespace {
struct FontKey {
    std::string path;
    int size;
    // Compares both fields, so the same file at two sizes makes two cache entries.
    bool operator<(const FontKey& o) const { return size != o.size ? size < o.size : path < o.path; }
};
// The glyph page being filled, shelf by shelf.
struct GlyphPage {
    RefPtr<Texture> texture;
    int shelfX = 0, shelfY = 0, shelfHeight = 0;
};
GlyphPage& currentPage() {
    static GlyphPage page;
    return page;
}
std::map<FontKey, std::unique_ptr<Font>>& fonts() {
    static std::map<FontKey, std::unique_ptr<Font>> cache;
    return cache;
}
}  // namespace

Font* Font::get(const std::string& path, int pixelSize) {
    // Sizes below 1 are raised before the key is built, so 0 and 1 share one font.
    if (pixelSize < 1) pixelSize = 1;
    FontKey key{path, pixelSize};
    auto found = fonts().find(key);
    if (found != fonts().end()) return found->second.get();
    if (!TTF_WasInit() && TTF_Init() != 0) {
        logError(std::string("cannot start the font engine: ") + TTF_GetError());
        return nullptr;
    }
    TTF_Font* font = TTF_OpenFont(path.c_str(), pixelSize);
    // A failure is not cached, so asking again tries the file again.
    if (!font) {
        reportLoadFailure("cannot open font " + path + ": " + TTF_GetError());
        return nullptr;
    }
    Font* made = new Font(font, pixelSize, path);
    fonts()[key].reset(made);
    return made;
}

void Font::closeAll() {
    fonts().clear();
    // Drops the reference to the last page too; otherwise its texture would live on in the static.
    currentPage() = GlyphPage();
}

std::string& Font::fallbackPath() {
    static std::string path;
    return path;
}

Font::Font(TTF_Font* font, int pixelSize, const std::string& path)
    : font_(font),
      path_(path),
      pixelSize_(pixelSize),
      height_(TTF_FontHeight(font)),
      lineSkip_(TTF_FontLineSkip(font)) {}

Font::~Font() {
    glyphs_.clear();
    // Once the font engine has shut down, the handle must not be passed to it, so closing is
    // skipped.
    if (TTF_WasInit()) TTF_CloseFont(font_);
}

// The returned reference stays valid while other glyphs are added, because a std::map does not
// move its elements; it ends with the font.
const Glyph& Font::glyph(uint32_t codepoint) {
    auto found = glyphs_.find(codepoint);
    if (found != glyphs_.end()) return found->second;
    const std::string& fallback = fallbackPath();
    // The fallback is asked at the same pixel size, and its glyph is copied into this font's
    // cache. The path comparison ends the recursion: the fallback font itself does not look
    // further. If the fallback cannot be opened, this font renders the character itself.
    if (codepoint > 0x7F && !TTF_GlyphIsProvided32(font_, codepoint) && !fallback.empty() && fallback != path_) {
        if (Font* other = Font::get(fallback, pixelSize_))
            return glyphs_.emplace(codepoint, other->glyph(codepoint)).first->second;
    }
    Glyph glyph;
    int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
    if (TTF_GlyphMetrics32(font_, codepoint, &minX, &maxX, &minY, &maxY, &advance) == 0) glyph.advance = advance;
    // Spaces and control characters keep their advance but get no texture.
    if (codepoint > ' ') {
        const auto start = FrameClock::now();
        SDL_Surface* surface = TTF_RenderGlyph32_Blended(font_, codepoint, SDL_Color{255, 255, 255, 255});
        ++frameWork().glyphs;
        frameWork().glyphSeconds += secondsSince(start);
        if (surface) {
            pack(surface, glyph);
            SDL_FreeSurface(surface);
        }
    }
    return glyphs_.emplace(codepoint, std::move(glyph)).first->second;
}

void Font::pack(SDL_Surface* rendered, Glyph& glyph) {
    constexpr int kPageSide = 1024;
    constexpr int kGap = 1;  // keeps smooth sampling from reaching a neighbour
    GlyphPage& page = currentPage();
    const int w = rendered->w, h = rendered->h;
    int side = kPageSide;
    // A glyph 1500 wide and 40 high needs 1501 pixels, so the side doubles from 1 up to 2048.
    if (w + kGap > side || h + kGap > side) {
        side = 1;  // a glyph bigger than a page gets one of its own
        while (side < std::max(w, h) + kGap) side *= 2;
        page = GlyphPage();
    }
    // On a 1024 page with the shelf filled to 1000, a glyph 30 wide would need 1031, so a new
    // shelf starts below the tallest glyph of this one.
    if (page.texture && page.shelfX + w + kGap > page.texture->pixelWidth()) {
        page.shelfX = 0;
        page.shelfY += page.shelfHeight;
        page.shelfHeight = 0;
    }
    // The full page is let go here but lives on through the glyphs that hold its texture.
    if (page.texture && page.shelfY + h + kGap > page.texture->pixelHeight()) page = GlyphPage();
    if (!page.texture) {
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, side, side, 32, picturePixelFormat());
        // The glyph keeps its null texture and is cached that way, taking up its advance but
        // drawing nothing.
        if (!surface) return;
        SDL_FillRect(surface, nullptr, 0);
        page.texture = Texture::createFromSurface(surface);
    }
    SDL_Rect area{page.shelfX, page.shelfY, w, h};
    // Copies colour and opacity unchanged; blending onto the transparent page would multiply the
    // colour by the opacity and darken soft edges.
    SDL_SetSurfaceBlendMode(rendered, SDL_BLENDMODE_NONE);
    SDL_BlitSurface(rendered, nullptr, page.texture->surface(), &area);
    page.texture->updated(area);
    glyph.texture = page.texture;
    glyph.x = page.shelfX;
    glyph.y = page.shelfY;
    glyph.width = w;
    glyph.height = h;
    page.shelfX += w + kGap;
    page.shelfHeight = std::max(page.shelfHeight, h + kGap);
}

// The lead byte gives the length and its low bits, and each following byte adds six more. For E2
// 86 92 the length is 3, the lead leaves 2, then 2 becomes 0x86 and finally 0x2192, an arrow.
std::u32string decodeUtf8(const std::string& text) {
    std::u32string out;
    for (size_t i = 0; i < text.size();) {
        const unsigned char b = static_cast<unsigned char>(text[i]);
        int length = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
        // A continuation byte with no lead before it is passed through as its own value.
        if (b >= 0x80 && b < 0xC0) length = 1;
        // A sequence cut off by the end of the text is also taken byte by byte, which keeps the
        // reads below in range.
        if (i + length > text.size()) length = 1;
        char32_t cp = length == 1 ? b : b & (0x7F >> length);
        for (int k = 1; k < length; ++k) cp = (cp << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        out.push_back(cp);
        i += length;
    }
    return out;
}

}  // namespace engine
