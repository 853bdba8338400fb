#include "engine/render/Renderer.h"

#include <SDL.h>

#include <cmath>

#include "engine/render/Texture.h"

namespace engine {

namespace {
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
    : renderer_(renderer), frameWidth_(frameWidth), frameHeight_(frameHeight), scale_(scale), origin_(origin) {}

void Renderer::clear(const Color4B& color) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
    SDL_RenderClear(renderer_);
}

void Renderer::drawTexture(Texture* texture, const Rect& world, const Color3B& color, uint8_t alpha) {
    if (!texture || alpha == 0) return;
    SDL_Rect source{0, 0, texture->pixelWidth(), texture->pixelHeight()};
    drawTextureRegion(texture, source, world, color, alpha);
}

void Renderer::drawTextureRegion(Texture* texture, const SDL_Rect& source, const Rect& world, const Color3B& color,
                                 uint8_t alpha) {
    if (!texture || alpha == 0) return;
    SDL_Texture* sdlTexture = texture->textureFor(renderer_);
    if (!sdlTexture) return;
    SDL_FRect target = toPixels(world, scale_, origin_, frameHeight_);
    if (target.w <= 0 || target.h <= 0) return;
    SDL_SetTextureColorMod(sdlTexture, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(sdlTexture, alpha);
    SDL_SetTextureBlendMode(sdlTexture, texture->isOpaque() && alpha == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_RenderCopyF(renderer_, sdlTexture, &source, &target);
}

void Renderer::fillRect(const Rect& world, const Color4B& color) {
    if (color.a == 0) return;
    SDL_FRect target = toPixels(world, scale_, origin_, frameHeight_);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
    SDL_RenderFillRectF(renderer_, &target);
}

void Renderer::pushClip(const Rect& world) {
    clips_.push_back(clips_.empty() ? world : clips_.back().intersection(world));
    applyClip();
}

void Renderer::popClip() {
    if (!clips_.empty()) clips_.pop_back();
    applyClip();
}

void Renderer::applyClip() {
    if (clips_.empty()) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    SDL_FRect area = toPixels(clips_.back(), scale_, origin_, frameHeight_);
    SDL_Rect pixels{static_cast<int>(std::floor(area.x)), static_cast<int>(std::floor(area.y)),
                    static_cast<int>(std::ceil(area.w)), static_cast<int>(std::ceil(area.h))};
    if (pixels.w <= 0 || pixels.h <= 0) pixels = SDL_Rect{0, 0, 1, 1};
    SDL_RenderSetClipRect(renderer_, &pixels);
}

}  // namespace engine
