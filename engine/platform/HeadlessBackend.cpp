#include <SDL.h>
#include <SDL_image.h>

#include "engine/base/Log.h"
#include "engine/platform/Backend.h"

namespace engine {

namespace {
// Renders in software into a surface the size of the frame.
class HeadlessBackend : public Backend {
public:
    HeadlessBackend(int width, int height) {
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
        if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
        if (!renderer_) logError(std::string("cannot make the software renderer: ") + SDL_GetError());
    }
    ~HeadlessBackend() override {
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (surface_) SDL_FreeSurface(surface_);
    }

    SDL_Renderer* renderer() override { return renderer_; }
    void setTitle(const std::string&) override {}
    void pollEvents(const Input&) override {}
    void present() override {}
    bool saveShot(const std::string& file) override {
        if (IMG_SavePNG(surface_, file.c_str()) != 0) {
            logError("cannot write " + file + ": " + IMG_GetError());
            return false;
        }
        return true;
    }
    float nextFrameTime(double) override { return 1.0f / 60; }

private:
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
};
}  // namespace

std::unique_ptr<Backend> createHeadlessBackend(int width, int height) {
    auto backend = std::make_unique<HeadlessBackend>(width, height);
    if (!backend->renderer()) return nullptr;
    return backend;
}

}  // namespace engine
