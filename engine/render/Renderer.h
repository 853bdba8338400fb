#pragma once

#include <functional>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/render/Texture.h"

struct SDL_Renderer;
struct SDL_Rect;
struct SDL_FRect;

namespace engine {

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
    // out of the frame (false) and counted in skippedPictures(). Not waiting
    // and with a submit step (below), a picture whose pixels are ready is left
    // out too and handed to the renderer by finish(), beside the GPU drawing
    // the frame: the next frame draws it.
    void setWaitForPictures(bool wait) { waitForPictures_ = wait; }
    bool waitsForPictures() const { return waitForPictures_; }
    int skippedPictures() const { return skipped_; }
    // Called by finish() before it hands pictures over: hands the frame's
    // drawing to the GPU, so that the two go on at once (Backend::submit).
    void setSubmit(std::function<void()> submit) { submit_ = std::move(submit); }
    // While on, drawing only looks ahead: nothing is drawn, and the pictures
    // drawn are got ready (decoded, shrunk, handed over by finish()) for a
    // screen about to show, even those drawn see-through for now. Only for a
    // renderer not waiting for pictures.
    void setLookingAhead(bool on) { lookingAhead_ = on; }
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
    // Everything drawn until the darkness is set back to 0 comes out as
    // though under black of this opacity. A GPU scales the colours drawn
    // (over the frame's black clear that is the same picture, without
    // blending black over the whole frame); SDL's software renderer, for
    // which scaling colours is the slower way, blends the black over it all
    // when the darkness goes back to 0.
    void setDarkness(uint8_t darkness);
    // Scaling colours (true) or blending black over the frame (false); chosen
    // by the kind of renderer.
    void setDarkeningByColour(bool byColour) { darkensByColour_ = byColour; }
    // Ends the frame's drawing (a frame that drew nothing is cleared), then
    // hands over the pictures left out, up to a frame's worth of pixels (at
    // least one picture); the rest wait for the next frame.
    void finish();

    // Clipping rectangles nest: each is intersected with the one around it.
    void pushClip(const Rect& world);
    void popClip();

    float scale() const { return scale_; }
    SDL_Renderer* sdl() const { return renderer_; }

private:
    struct Due {
        RefPtr<Texture> texture;
        int drawnWidth, drawnHeight;
    };
    void applyClip();
    Texture::Fetch fetch() const;
    Color3B lit(const Color3B& color) const;
    // Keeps a picture to be handed over by finish().
    void handOverLater(Texture* texture, int drawnWidth, int drawnHeight);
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
    bool lookingAhead_ = false;
    bool darkensByColour_ = true;
    uint8_t darkness_ = 0;
    uint8_t light_ = 255;  // colours drawn are scaled by light_ / 255
    std::function<void()> submit_;
    std::vector<Due> due_;
    std::vector<Rect> clips_;
    Rect visible_;  // the frame, or the innermost clip, in frame pixels from the top-left
};

}  // namespace engine
