/*
 * Gives the engine a backend without a window: titles, events and presenting do nothing, and each
 * frame lasts a fixed 1/60 s whatever the clock says. The renderer is made on the first request
 * for it, and saveShot writes the surface behind it as a PNG. The scene must therefore be rendered
 * before the shot is saved.
 */
#include <SDL.h>
#include <SDL_image.h>

#include "engine/base/Log.h"
#include "engine/platform/Backend.h"

namespace engine {

namespace {
// Renders in software into a surface the size of the frame, made for the
// first screenshot: a run without one never pays for it.
class HeadlessBackend : public Backend {
public:
    HeadlessBackend(int width, int height) : width_(width), height_(height) {}
    ~HeadlessBackend() override {
        // The software renderer draws into surface_, so it has to go first.
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (surface_) SDL_FreeSurface(surface_);
    }

    SDL_Renderer* renderer() override {
        // failed_ makes a failure final: one attempt, one log line, and null from then on.
        if (renderer_ || failed_) return renderer_;
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_ARGB8888);
        if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
        failed_ = renderer_ == nullptr;
        if (failed_) logError(std::string("cannot make the software renderer: ") + SDL_GetError());
        return renderer_;
    }
    void setTitle(const std::string&) override {}
    void pollEvents(const Input&) override {}
    void present() override {}
    bool saveShot(const std::string& file) override {
        if (!renderer()) return false;
        if (IMG_SavePNG(surface_, file.c_str()) != 0) {
            logError("cannot write " + file + ": " + IMG_GetError());
            return false;
        }
        return true;
    }
    float nextFrameTime(double) override { return 1.0f / 60; }

private:
    int width_;
    int height_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    bool failed_ = false;
};
}  // namespace

std::unique_ptr<Backend> createHeadlessBackend(int width, int height) {
    return std::make_unique<HeadlessBackend>(width, height);
}

}  // namespace engine
