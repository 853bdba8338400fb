/*
 * Draws textures, batches of quads and plain fills by converting engine rectangles to frame
 * pixels, dropping those that cannot show, and passing the rest to SDL. A frame runs from clear(),
 * which only records the colour, through the drawing calls to finish(), and the first real drawing
 * carries out the clear. Pictures whose pixels are ready but may not be uploaded while drawing
 * collect in due_, and finish() uploads them for a later frame. The clip stack, the pending clear
 * and the darkness are shared state that the drawing calls consult.
 */
#include "engine/render/Renderer.h"

#include <SDL.h>

#include <cmath>

#include "engine/render/FrameWork.h"
#include "engine/render/Texture.h"

namespace engine {

namespace {
// SDL's y runs down, so the top edge comes from maxY. With a frame 100 high, scale 2 and origin 0,
// a rectangle from y 10 to 20 gets y = 100 - 40 = 60 and height 20, ending at 80.
SDL_FRect toPixels(const Rect& world, float scale, Vec2 origin, int frameHeight) {
    SDL_FRect out;
    out.x = (world.minX() - origin.x) * scale;
    out.y = frameHeight - (world.maxY() - origin.y) * scale;
    out.w = world.size.width * scale;
    out.h = world.size.height * scale;
    return out;
}
}  // namespace

Renderer::Renderer(SDL_Renderer* renderer, int frameWidth, int frameHeight, float scale, Vec2 origin)
    : renderer_(renderer),
      frameWidth_(frameWidth),
      frameHeight_(frameHeight),
      scale_(scale),
      origin_(origin),
      visible_(0, 0, static_cast<float>(frameWidth), static_cast<float>(frameHeight)) {
    float scaleX = 1, scaleY = 1;
    SDL_RenderGetScale(renderer_, &scaleX, &scaleY);
    outputScale_ = scaleX;
    int outputWidth = 0, outputHeight = 0;
    SDL_Rect viewport;
    SDL_RenderGetViewport(renderer_, &viewport);
    // SDL reports the viewport in scaled units, so it is multiplied back before the comparison. A
    // difference under one pixel is only rounding.
    if (SDL_GetRendererOutputSize(renderer_, &outputWidth, &outputHeight) == 0)
        frameFillsOutput_ = std::fabs(viewport.w * scaleX - outputWidth) < 1 &&
                            std::fabs(viewport.h * scaleY - outputHeight) < 1 && viewport.x == 0 && viewport.y == 0;
    SDL_RendererInfo info;
    // A renderer that cannot be queried is treated like a GPU and scales colours.
    darkensByColour_ = SDL_GetRendererInfo(renderer_, &info) != 0 || !(info.flags & SDL_RENDERER_SOFTWARE);
}

// When scaling colours only light_ changes: darkness 55 makes it 200, and lit() applies that to
// what is drawn next. Otherwise the value is just remembered until it returns to 0.
void Renderer::setDarkness(uint8_t darkness) {
    if (darkensByColour_) {
        light_ = static_cast<uint8_t>(255 - darkness);
        return;
    }
    if (darkness == 0 && darkness_ > 0) {
        // A clear still pending would run after the black and wipe it out, so it goes first.
        clearNow();
        const SDL_FRect frame{0, 0, static_cast<float>(frameWidth_), static_cast<float>(frameHeight_)};
        // The black has to reach the whole frame, not just the current clip; applyClip() puts the
        // clip back afterwards.
        SDL_RenderSetClipRect(renderer_, nullptr);
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, darkness_);
        SDL_RenderFillRectF(renderer_, &frame);
        ++drawCalls_;
        applyClip();
    }
    darkness_ = darkness;
}

void Renderer::clear(const Color4B& color) {
    clearPending_ = true;
    clearColor_ = color;
    skipped_ = 0;
    drawCalls_ = 0;
}

void Renderer::clearNow() {
    if (!clearPending_) return;
    // The flag must drop before applyClip() below, which leaves SDL's clip alone while a clear is
    // pending.
    clearPending_ = false;
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, clearColor_.r, clearColor_.g, clearColor_.b, clearColor_.a);
    SDL_RenderClear(renderer_);
    ++drawCalls_;
    applyClip();
}

void Renderer::finish() {
    clearNow();
    if (due_.empty()) return;
    const auto submitting = FrameClock::now();
    // Submitting comes before the uploads so that the GPU can already work on this frame while
    // they run. With nothing due, this step is not reached.
    if (submit_) submit_();
    const double submitSeconds = secondsSince(submitting);
    const auto handing = FrameClock::now();
    const long budget = static_cast<long>(frameWidth_) * frameHeight_;
    long handed = 0;
    for (Due& due : due_) {
        // Checked before each picture, so the last one may overshoot. In a 100 x 100 frame the
        // budget is 10,000 pixels: of three 80 x 80 pictures two are handed over (12,800 pixels)
        // and the third is not.
        if (handed >= budget) break;
        Texture* texture = due.texture.get();
        texture->textureFor(renderer_, Texture::Fetch::IfReady, due.drawnWidth, due.drawnHeight);
        handed += static_cast<long>(texture->uploadedWidth()) * texture->uploadedHeight();
    }
    // Pictures not reached are dropped as well and their references released; being drawn again
    // puts them back in the list.
    due_.clear();
    FrameWork& work = frameWork();
    work.submitSeconds += submitSeconds;
    work.handOverSeconds += secondsSince(handing);
}

Color3B Renderer::lit(const Color3B& color) const {
    if (light_ == 255) return color;
    // Adding 127 rounds to the nearest value: 10 at light 200 gives 2127 / 255 = 8, where plain
    // division would give 7.
    auto scale = [this](uint8_t c) { return static_cast<uint8_t>((c * light_ + 127) / 255); };
    return Color3B(scale(color.r), scale(color.g), scale(color.b));
}

// Waiting wins over everything else. Otherwise a submit step or looking ahead forbids uploads
// while drawing, which leaves them to finish(), whose own call uses IfReady.
Texture::Fetch Renderer::fetch() const {
    if (waitForPictures_) return Texture::Fetch::Wait;
    return submit_ || lookingAhead_ ? Texture::Fetch::NoUpload : Texture::Fetch::IfReady;
}

// A texture drawn several times in a frame is listed once, with the size of its first drawing. The
// entry holds a reference, so the texture outlives the wait for finish().
void Renderer::handOverLater(Texture* texture, int drawnWidth, int drawnHeight) {
    for (const Due& due : due_)
        if (due.texture.get() == texture) return;
    due_.push_back(Due{texture, drawnWidth, drawnHeight});
}

// Touching an edge is not enough to show: in a frame 100 wide, a rectangle starting at x = 100 is
// hidden.
bool Renderer::isHidden(const SDL_FRect& t) const {
    return t.w <= 0 || t.h <= 0 || t.x >= visible_.maxX() || t.y >= visible_.maxY() || t.x + t.w <= visible_.minX() ||
           t.y + t.h <= visible_.minY();
}

void Renderer::chooseFiltering(Texture* texture, float sourceWidth, float targetWidth) {
    // Only widths are compared. A source 100 wide drawn over 50 frame pixels at output scale 2 has
    // ratio 1 and is sharp; over 51 it is 2% off and smooth. The first test avoids dividing by
    // zero.
    const bool exact = sourceWidth > 0 && std::fabs(targetWidth * outputScale_ / sourceWidth - 1) < 0.01f;
    texture->setSharp(renderer_, exact);
}

void Renderer::drawTexture(Texture* texture, const Rect& world, const Color3B& color, uint8_t alpha) {
    if (!texture || (alpha == 0 && !lookingAhead_)) return;
    drawPicture(texture, nullptr, world, color, alpha);
}

void Renderer::drawTextureRegion(Texture* texture, const SDL_Rect& source, const Rect& world, const Color3B& color,
                                 uint8_t alpha) {
    if (!texture || (alpha == 0 && !lookingAhead_)) return;
    drawPicture(texture, &source, world, color, alpha);
}

void Renderer::drawPicture(Texture* texture, const SDL_Rect* region, const Rect& world, const Color3B& color,
                           uint8_t alpha) {
    SDL_FRect target = toPixels(world, scale_, origin_, frameHeight_);
    if (isHidden(target)) return;
    // A whole picture may be shrunk to the pixels it covers; a region may not.
    const int drawnWidth = region ? 0 : static_cast<int>(std::lround(target.w * outputScale_));
    const int drawnHeight = region ? 0 : static_cast<int>(std::lround(target.h * outputScale_));
    // This call also sets what uploadDue(), uploadedWidth() and uploadedHeight() report, so it has
    // to come before they are read.
    SDL_Texture* sdlTexture = texture->textureFor(renderer_, fetch(), drawnWidth, drawnHeight);
    if (texture->uploadDue()) handOverLater(texture, drawnWidth, drawnHeight);
    if (lookingAhead_) return;
    if (!sdlTexture) {
        // A picture that failed to load is ready with nothing due, so it is not counted as
        // skipped. The return leaves a pending clear pending.
        if (!texture->isReady() || texture->uploadDue()) ++skipped_;
        return;
    }
    SDL_Rect source{0, 0, texture->uploadedWidth(), texture->uploadedHeight()};
    if (region) {
        // In the picture's own pixels; the renderer's copy may be smaller.
        const float sx = static_cast<float>(texture->uploadedWidth()) / texture->pixelWidth();
        const float sy = static_cast<float>(texture->uploadedHeight()) / texture->pixelHeight();
        // For a picture 200 wide uploaded at 100, a region starting at x = 50 is read from x = 25.
        // Fractions are cut off.
        source = SDL_Rect{static_cast<int>(region->x * sx), static_cast<int>(region->y * sy),
                          static_cast<int>(region->w * sx), static_cast<int>(region->h * sy)};
    }
    const bool whole = !region || (region->w == texture->pixelWidth() && region->h == texture->pixelHeight());
    const bool opaque = texture->isOpaque() && alpha == 255;
    // The clear may be left out only if no old pixel could remain: a clip or bars around the frame
    // would leave some uncovered, and blending would let them through.
    if (clearPending_ && opaque && whole && frameFillsOutput_ && clips_.empty() && color == Color3B::white() &&
        target.x <= 0 && target.y <= 0 && target.x + target.w >= frameWidth_ && target.y + target.h >= frameHeight_) {
        clearPending_ = false;  // the picture covers every pixel the clear would
    }
    clearNow();
    chooseFiltering(texture, static_cast<float>(source.w), target.w);
    const Color3B shown = lit(color);
    SDL_SetTextureColorMod(sdlTexture, shown.r, shown.g, shown.b);
    SDL_SetTextureAlphaMod(sdlTexture, alpha);
    // An opaque picture at full alpha replaces what is under it, so no blending is needed.
    SDL_SetTextureBlendMode(sdlTexture, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_RenderCopyF(renderer_, sdlTexture, &source, &target);
    ++drawCalls_;
}

void Renderer::drawQuads(Texture* texture, const std::vector<TexturedQuad>& quads) {
    if (!texture || quads.empty()) return;
    // Texture coordinates are fractions of the picture, so they hold for a shrunk copy too. With a
    // width of 200, a source from 50 to 150 becomes 0.25 to 0.75.
    const float u = 1.0f / texture->pixelWidth();
    const float v = 1.0f / texture->pixelHeight();
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    vertices.reserve(quads.size() * 4);
    indices.reserve(quads.size() * 6);
    for (const TexturedQuad& q : quads) {
        if (q.alpha == 0) continue;
        const SDL_FRect t = toPixels(q.world, scale_, origin_, frameHeight_);
        if (isHidden(t)) continue;
        const Color3B shown = lit(q.color);
        const SDL_Color c{shown.r, shown.g, shown.b, q.alpha};
        const float u0 = q.sourceX * u, u1 = (q.sourceX + q.sourceWidth) * u;
        const float v0 = q.sourceY * v, v1 = (q.sourceY + q.sourceHeight) * v;
        const int first = static_cast<int>(vertices.size());
        vertices.push_back({{t.x, t.y}, c, {u0, v0}});
        vertices.push_back({{t.x + t.w, t.y}, c, {u1, v0}});
        vertices.push_back({{t.x + t.w, t.y + t.h}, c, {u1, v1}});
        vertices.push_back({{t.x, t.y + t.h}, c, {u0, v1}});
        // Two triangles share the diagonal from top-left to bottom-right. Skipped quads add no
        // vertices, so the offset comes from the vertex count: the second quad kept uses 4, 5, 6,
        // 4, 6, 7.
        for (int k : {0, 1, 2, 0, 2, 3}) indices.push_back(first + k);
    }
    if (indices.empty() || lookingAhead_) return;
    SDL_Texture* sdlTexture = texture->textureFor(renderer_, fetch());
    if (texture->uploadDue()) handOverLater(texture, 0, 0);
    if (!sdlTexture) {
        if (!texture->isReady() || texture->uploadDue()) ++skipped_;
        return;
    }
    clearNow();
    const TexturedQuad& first = quads.front();
    // The scale mode belongs to the texture, not to a quad, so the first quad's scale decides for
    // the whole batch.
    chooseFiltering(texture, static_cast<float>(first.sourceWidth), first.world.size.width * scale_);
    // Tint and alpha are already in the vertices; this resets what drawPicture() may have left on
    // the texture.
    SDL_SetTextureColorMod(sdlTexture, 255, 255, 255);
    SDL_SetTextureAlphaMod(sdlTexture, 255);
    SDL_SetTextureBlendMode(sdlTexture, SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(renderer_, sdlTexture, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                       static_cast<int>(indices.size()));
    ++drawCalls_;
}

void Renderer::fillRect(const Rect& world, const Color4B& color) {
    if (color.a == 0 || lookingAhead_) return;
    SDL_FRect target = toPixels(world, scale_, origin_, frameHeight_);
    if (isHidden(target)) return;
    clearNow();
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    const Color3B shown = lit(Color3B(color.r, color.g, color.b));
    SDL_SetRenderDrawColor(renderer_, shown.r, shown.g, shown.b, color.a);
    SDL_RenderFillRectF(renderer_, &target);
    ++drawCalls_;
}

void Renderer::pushClip(const Rect& world) {
    // Each entry is already the full intersection, so the top one alone describes the visible area
    // and popping it restores the outer clip.
    clips_.push_back(clips_.empty() ? world : clips_.back().intersection(world));
    applyClip();
}

void Renderer::popClip() {
    if (!clips_.empty()) clips_.pop_back();
    applyClip();
}

// visible_ is updated at once, even while SDL's own clip has to wait, because isHidden() relies on
// it before the clear has run.
void Renderer::applyClip() {
    if (clips_.empty()) {
        visible_ = Rect(0, 0, static_cast<float>(frameWidth_), static_cast<float>(frameHeight_));
    } else {
        const SDL_FRect clip = toPixels(clips_.back(), scale_, origin_, frameHeight_);
        visible_ = Rect(clip.x, clip.y, clip.w, clip.h);
    }
    if (clearPending_ || lookingAhead_) return;  // set once the clear is done
    if (clips_.empty()) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    SDL_FRect area = toPixels(clips_.back(), scale_, origin_, frameHeight_);
    SDL_Rect pixels{static_cast<int>(std::floor(area.x)), static_cast<int>(std::floor(area.y)),
                    static_cast<int>(std::ceil(area.w)), static_cast<int>(std::ceil(area.h))};
    // An empty clip becomes a single pixel in the corner, so SDL is not given a rectangle without
    // area.
    if (pixels.w <= 0 || pixels.h <= 0) pixels = SDL_Rect{0, 0, 1, 1};
    SDL_RenderSetClipRect(renderer_, &pixels);
}

}  // namespace engine
