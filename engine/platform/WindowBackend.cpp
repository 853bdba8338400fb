#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/Backend.h"
#include "engine/platform/FramePacer.h"
#include "engine/scene/Redraw.h"

namespace engine {

namespace {
// A real window. Drawing happens at the frame's pixel size; SDL scales it to
// the window and maps mouse positions back to frame pixels.
class WindowBackend : public Backend {
public:
    bool open(const std::string& title, int width, int height, float scale, const GLContextAttrs& attrs) {
        SDL_GL_SetAttribute(SDL_GL_RED_SIZE, attrs.redBits);
        SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, attrs.greenBits);
        SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, attrs.blueBits);
        SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, attrs.alphaBits);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, attrs.depthBits);
        SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, attrs.stencilBits);
        if (scale <= 0) {
            // Fit 90% of the desktop's height.
            SDL_DisplayMode mode;
            scale = 0.5f;
            if (SDL_GetDesktopDisplayMode(0, &mode) == 0)
                scale = std::min(1.0f, std::min(0.9f * mode.h / height, 0.9f * mode.w / width));
        }
        window_ = SDL_CreateWindow(title.c_str(), 0, 0, std::max(1, static_cast<int>(width * scale)),
                                   std::max(1, static_cast<int>(height * scale)), SDL_WINDOW_SHOWN);
        if (!window_) {
            logError(std::string("cannot open a window: ") + SDL_GetError());
            return false;
        }
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
        if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
        if (!renderer_) {
            logError(std::string("cannot make a renderer: ") + SDL_GetError());
            return false;
        }
        SDL_RenderSetLogicalSize(renderer_, width, height);
        width_ = width;
        height_ = height;
        return true;
    }
    ~WindowBackend() override {
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (window_) SDL_DestroyWindow(window_);
    }

    SDL_Renderer* renderer() override { return renderer_; }
    void setTitle(const std::string& title) override { SDL_SetWindowTitle(window_, title.c_str()); }

    void pollEvents(const Input& input) override {
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            switch (e.type) {
                case SDL_QUIT: input.quit(); break;
                case SDL_MOUSEBUTTONDOWN:
                    if (e.button.button == SDL_BUTTON_LEFT) {
                        pressed_ = true;
                        input.pointer(true, false, e.button.x, e.button.y);
                    }
                    break;
                case SDL_MOUSEMOTION:
                    if (pressed_) input.pointer(false, false, e.motion.x, e.motion.y);
                    break;
                case SDL_MOUSEBUTTONUP:
                    if (e.button.button == SDL_BUTTON_LEFT && pressed_) {
                        pressed_ = false;
                        input.pointer(false, true, e.button.x, e.button.y);
                    }
                    break;
                case SDL_KEYDOWN:
                case SDL_KEYUP: {
                    const bool down = e.type == SDL_KEYDOWN;
                    const SDL_Keycode key = e.key.keysym.sym;
                    if (key == SDLK_ESCAPE || key == SDLK_AC_BACK) {
                        if (!e.key.repeat) input.backKey(down);
                    } else if (down && key == SDLK_BACKSPACE) {
                        input.backspace();
                    } else if (down && (key == SDLK_RETURN || key == SDLK_KP_ENTER)) {
                        input.enter();
                    }
                    break;
                }
                case SDL_TEXTINPUT: input.text(e.text.text); break;
                case SDL_WINDOWEVENT:
                    // The window's pixels may be gone: draw them again.
                    if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
                        requestRedraw();
                    if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) input.background();
                    if (e.window.event == SDL_WINDOWEVENT_RESTORED) input.foreground();
                    break;
                default: break;
            }
        }
    }

    void present() override { SDL_RenderPresent(renderer_); }

    bool saveShot(const std::string& file) override {
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(renderer_, &w, &h);
        SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        if (!shot) return false;
        // Read the whole output, not the logical viewport.
        SDL_Rect viewport;
        SDL_RenderGetViewport(renderer_, &viewport);
        SDL_RenderSetLogicalSize(renderer_, 0, 0);
        const bool read =
            SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch) == 0;
        SDL_RenderSetLogicalSize(renderer_, width_, height_);
        const bool saved = read && IMG_SavePNG(shot, file.c_str()) == 0;
        SDL_FreeSurface(shot);
        if (!saved) logError("cannot write " + file + ": " + SDL_GetError());
        return saved;
    }

    float nextFrameTime(double interval) override { return static_cast<float>(pacer_.waitForNextFrame(interval)); }

private:
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    int width_ = 0;
    int height_ = 0;
    bool pressed_ = false;
    FramePacer pacer_;
};
}  // namespace

std::unique_ptr<Backend> createWindowBackend(const std::string& title, int width, int height, float scale,
                                             const GLContextAttrs& attrs) {
    auto backend = std::make_unique<WindowBackend>();
    if (!backend->open(title, width, height, scale, attrs)) return nullptr;
    return backend;
}

}  // namespace engine
