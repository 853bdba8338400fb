#pragma once

#include <vector>

#include "engine/base/Geometry.h"

struct SDL_Renderer;
struct SDL_Rect;
struct SDL_FRect;

namespace engine {

class Texture;

// One quad of a batch: a region of the texture (its pixels, from the
// top-left) drawn to a rectangle in engine coordinates.
struct TexturedQuad {
    int sourceX, sourceY, sourceWidth, sourceHeight;
    Rect world;
    Color3B color;
    uint8_t alpha;
};

// Draws in engine coordinates (y up) onto an SDL renderer whose output is the
// device frame in pixels. Only translation and uniform-per-axis scale exist in
// the scene graph, so every quad is an axis-aligned rectangle.
class Renderer {
public:
    // `scale` is frame pixels per engine unit; `origin` is the engine point at
    // the frame's bottom-left pixel.
    Renderer(SDL_Renderer* renderer, int frameWidth, int frameHeight, float scale, Vec2 origin);

    // Pictures still being decoded are waited for (true, the default) or left
    // out of the frame (false) and counted in skippedPictures().
    void setWaitForPictures(bool wait) { waitForPictures_ = wait; }
    int skippedPictures() const { return skipped_; }
    // Calls made to SDL this frame: clears, quads and batches, fills.
    int drawCalls() const { return drawCalls_; }

    // The clear happens with the first drawing, and not at all when that is an
    // opaque picture covering the whole frame.
    void clear(const Color4B& color);
    void drawTexture(Texture* texture, const Rect& world, const Color3B& color, uint8_t alpha);
    // Part of a texture, given in its pixels (x, y from the top-left).
    void drawTextureRegion(Texture* texture, const SDL_Rect& source, const Rect& world, const Color3B& color,
                           uint8_t alpha);
    // Many quads of one texture in one call, blended.
    void drawQuads(Texture* texture, const std::vector<TexturedQuad>& quads);
    void fillRect(const Rect& world, const Color4B& color);
    // Ends the frame's drawing (a frame that drew nothing is cleared).
    void finish();

    // Clipping rectangles nest: each is intersected with the one around it.
    void pushClip(const Rect& world);
    void popClip();

    float scale() const { return scale_; }
    SDL_Renderer* sdl() const { return renderer_; }

private:
    void applyClip();
    // A whole picture (region null) or a part of it, in its own pixels.
    void drawPicture(Texture* texture, const SDL_Rect* region, const Rect& world, const Color3B& color, uint8_t alpha);
    // Nothing of it can show: outside the frame or the clip.
    bool isHidden(const SDL_FRect& target) const;
    void clearNow();
    // Sharp sampling where a picture lands pixel for pixel, smooth otherwise.
    void chooseFiltering(Texture* texture, float sourceWidth, float targetWidth);

    SDL_Renderer* renderer_;
    int frameWidth_;
    int frameHeight_;
    float scale_;
    Vec2 origin_;
    float outputScale_ = 1;         // window pixels per frame pixel
    bool frameFillsOutput_ = true;  // no letterbox bars around the frame
    bool clearPending_ = false;
    Color4B clearColor_;
    bool waitForPictures_ = true;
    int skipped_ = 0;
    int drawCalls_ = 0;
    std::vector<Rect> clips_;
    Rect visible_;  // the frame, or the innermost clip, in frame pixels from the top-left
};

}  // namespace engine
