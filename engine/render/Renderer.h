#pragma once

#include <vector>

#include "engine/base/Geometry.h"

struct SDL_Renderer;
struct SDL_Rect;

namespace engine {

class Texture;

// Draws in engine coordinates (y up) onto an SDL renderer whose output is the
// device frame in pixels. Only translation and uniform-per-axis scale exist in
// the scene graph, so every quad is an axis-aligned rectangle.
class Renderer {
public:
    // `scale` is frame pixels per engine unit; `origin` is the engine point at
    // the frame's bottom-left pixel.
    Renderer(SDL_Renderer* renderer, int frameWidth, int frameHeight, float scale, Vec2 origin);

    void clear(const Color4B& color);
    void drawTexture(Texture* texture, const Rect& world, const Color3B& color, uint8_t alpha);
    // Part of a texture, given in its pixels (x, y from the top-left).
    void drawTextureRegion(Texture* texture, const SDL_Rect& source, const Rect& world, const Color3B& color,
                           uint8_t alpha);
    void fillRect(const Rect& world, const Color4B& color);

    // Clipping rectangles nest: each is intersected with the one around it.
    void pushClip(const Rect& world);
    void popClip();

    float scale() const { return scale_; }
    SDL_Renderer* sdl() const { return renderer_; }

private:
    void applyClip();

    SDL_Renderer* renderer_;
    int frameWidth_;
    int frameHeight_;
    float scale_;
    Vec2 origin_;
    std::vector<Rect> clips_;
};

}  // namespace engine
