#pragma once

#include <string>

#include "engine/base/Ref.h"

struct SDL_Surface;
struct SDL_Texture;
struct SDL_Renderer;

namespace engine {

// Pixels decoded from a file or made in memory. The GPU-side texture is made
// on first draw for the renderer that draws it, so headless runs that never
// render pay only for decoding.
class Texture : public Ref {
public:
    static Texture* createFromFile(const std::string& path);
    // Takes ownership of the surface.
    static Texture* createFromSurface(SDL_Surface* surface);

    int pixelWidth() const { return width_; }
    int pixelHeight() const { return height_; }
    SDL_Texture* textureFor(SDL_Renderer* renderer);
    SDL_Surface* surface() const { return surface_; }
    // No pixel of it is see-through (a JPEG, say): drawn fully opaque it
    // needs no blending.
    bool isOpaque() const { return opaque_; }
    // Drops every GPU-side texture; call before destroying a renderer.
    static void releaseRendererTextures();

private:
    Texture() = default;
    ~Texture() override;

    SDL_Surface* surface_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    SDL_Renderer* owner_ = nullptr;
    int width_ = 0;
    int height_ = 0;
    bool opaque_ = false;
};

}  // namespace engine
