#pragma once

#include <SDL.h>

#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"

// A software renderer drawing the director's frame into memory, as the
// headless program does for a screenshot.
class SoftwareFrame {
public:
    SoftwareFrame(int width = 1080, int height = 1920)
        : surface_(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888)),
          sdl_(SDL_CreateSoftwareRenderer(surface_)) {}
    ~SoftwareFrame();
    SoftwareFrame(const SoftwareFrame&) = delete;
    SoftwareFrame& operator=(const SoftwareFrame&) = delete;

    // Renders the running scene; gives the draw calls it took.
    int render();
    engine::Renderer renderer() const;
    SDL_Renderer* sdl() const { return sdl_; }
    // The pixel at (x, y) from the top-left, as 0xRRGGBB.
    Uint32 pixel(int x, int y) const;

private:
    SDL_Surface* surface_;
    SDL_Renderer* sdl_;
};
