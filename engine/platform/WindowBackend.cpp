#include <SDL.h>
#include <SDL_image.h>
#include <SDL_opengl.h>

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/Backend.h"
#include "engine/platform/FramePacer.h"
#include "engine/platform/WindowPlace.h"

namespace engine {

namespace {
// The keys the engine names, apart from the back key.
bool engineKey(SDL_Keycode key, KeyCode& code) {
    switch (key) {
        case SDLK_RETURN:
        case SDLK_KP_ENTER: code = KeyCode::Enter; return true;
        case SDLK_BACKSPACE: code = KeyCode::Backspace; return true;
        case SDLK_DELETE: code = KeyCode::Delete; return true;
        case SDLK_SPACE: code = KeyCode::Space; return true;
        case SDLK_LEFT: code = KeyCode::Left; return true;
        case SDLK_RIGHT: code = KeyCode::Right; return true;
        case SDLK_UP: code = KeyCode::Up; return true;
        case SDLK_DOWN: code = KeyCode::Down; return true;
        case SDLK_HOME: code = KeyCode::Home; return true;
        case SDLK_END: code = KeyCode::End; return true;
        default: return false;
    }
}

bool shortcutKey(const SDL_Keysym& key, EditShortcut& shortcut) {
    if (!(key.mod & KMOD_CTRL) || (key.mod & KMOD_ALT)) return false;
    switch (key.sym) {
        case SDLK_a: shortcut = EditShortcut::SelectAll; return true;
        case SDLK_c: shortcut = EditShortcut::Copy; return true;
        case SDLK_x: shortcut = EditShortcut::Cut; return true;
        case SDLK_v: shortcut = EditShortcut::Paste; return true;
        default: return false;
    }
}

// A place on some display, or the default one: centred, fitting 90% of the
// desktop, or `scale` times the frame.
WindowPlace choosePlace(const WindowSettings& settings) {
    WindowPlace place;
    const bool remembered = !settings.placeFile.empty() && readWindowPlace(settings.placeFile, place);
    if (remembered && settings.scale <= 0) {
        const SDL_Point middle{place.x + place.width / 2, place.y + place.height / 2};
        for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
            SDL_Rect bounds;
            if (SDL_GetDisplayBounds(i, &bounds) == 0 && SDL_PointInRect(&middle, &bounds)) return place;
        }
    }
    float scale = settings.scale;
    SDL_Rect usable{0, 0, 0, 0};
    SDL_GetDisplayUsableBounds(0, &usable);
    if (scale <= 0) {
        scale = 0.5f;
        if (usable.w > 0 && usable.h > 0)
            scale =
                std::min(1.0f, std::min(0.9f * usable.h / settings.frameHeight, 0.9f * usable.w / settings.frameWidth));
    }
    place.width = std::max(1, static_cast<int>(settings.frameWidth * scale));
    place.height = std::max(1, static_cast<int>(settings.frameHeight * scale));
    place.x = usable.x + (usable.w - place.width) / 2;
    place.y = usable.y + (usable.h - place.height) / 2;
    place.fullscreen = remembered && place.fullscreen;
    return place;
}

// A real window. Drawing happens at the frame's pixel size; SDL letterboxes it
// into the window's drawable (its real pixels on a high-density screen) and
// maps mouse and finger positions back to frame pixels.
class WindowBackend : public Backend {
public:
    bool open(const WindowSettings& settings, const GLContextAttrs& attrs) {
        SDL_GL_SetAttribute(SDL_GL_RED_SIZE, attrs.redBits);
        SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, attrs.greenBits);
        SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, attrs.blueBits);
        SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, attrs.alphaBits);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, attrs.depthBits);
        SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, attrs.stencilBits);
        // A touch screen's fingers arrive as fingers only, not doubled as a mouse.
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
        // Minimising the game is its pause: nothing minimises it behind its back.
        SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");

        placeFile_ = settings.placeFile;
        place_ = choosePlace(settings);
        Uint32 flags = SDL_WINDOW_SHOWN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
        if (place_.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
        window_ = SDL_CreateWindow(settings.title.c_str(), place_.x, place_.y, place_.width, place_.height, flags);
        if (!window_) {
            logError(std::string("cannot open a window: ") + SDL_GetError());
            return false;
        }
        SDL_SetWindowMinimumSize(window_, 90, 160);
        SDL_StopTextInput();  // SDL starts with it on; a text box turns it on while it is edited
        if (!settings.icon.empty()) {
            if (SDL_Surface* icon = IMG_Load(settings.icon.c_str())) {
                SDL_SetWindowIcon(window_, icon);
                SDL_FreeSurface(icon);
            }
        }
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
        if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
        if (!renderer_) {
            logError(std::string("cannot make a renderer: ") + SDL_GetError());
            return false;
        }
        SDL_RendererInfo info;
        // Mesa's OpenGL keeps a texture's pixels in R, G, B, A byte order and
        // converts pixels in any other order one by one as they come in: a
        // full-frame picture took 4-5 ms to hand over instead of under 1.
        const std::string driver = SDL_GetRendererInfo(renderer_, &info) == 0 ? info.name : "";
        if (driver == "opengl") pictureFormat_ = SDL_PIXELFORMAT_ABGR8888;
        if (driver.rfind("opengl", 0) == 0) glFlush_ = reinterpret_cast<Flush>(SDL_GL_GetProcAddress("glFlush"));
        width_ = settings.frameWidth;
        height_ = settings.frameHeight;
        SDL_RenderSetLogicalSize(renderer_, width_, height_);
        pacer_.restart();
        return true;
    }
    ~WindowBackend() override {
        if (window_ && !placeFile_.empty() && !writeWindowPlace(placeFile_, place_))
            logError("cannot write " + placeFile_);
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (window_) SDL_DestroyWindow(window_);
    }

    SDL_Renderer* renderer() override { return renderer_; }
    void setTitle(const std::string& title) override { SDL_SetWindowTitle(window_, title.c_str()); }

    void pollEvents(const Input& input) override {
        SDL_Event e;
        for (;;) {
            while (SDL_PollEvent(&e))
                if (!handle(e, input)) return;
            // The lifecycle follows where the window ended up, so a window
            // manager's quick unmap and map (when it frames the window) is
            // no trip to the background.
            if (hidden_ != background_) {
                background_ = hidden_;
                if (background_) {
                    input.background();
                } else {
                    pacer_.restart();  // the time away is no frame's step
                    input.foreground();
                }
            }
            if (!hidden_) return;
            // Hidden, the game stands still: wait for the window to come back
            // instead of running frames nobody sees.
            if (!SDL_WaitEvent(&e) || !handle(e, input)) return;
        }
    }

    bool canSubmit() const override { return glFlush_ != nullptr; }
    void submit() override {
        SDL_RenderFlush(renderer_);
        if (glFlush_) glFlush_();
    }
    void present() override { SDL_RenderPresent(renderer_); }

    bool saveShot(const std::string& file) override {
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(renderer_, &w, &h);
        SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        if (!shot) return false;
        // Read the whole output, not the logical viewport.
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
    uint32_t pictureFormat() const override { return pictureFormat_; }

private:
    // False once the program is asked to quit.
    bool handle(const SDL_Event& e, const Input& input) {
        switch (e.type) {
            case SDL_QUIT: input.quit(); return false;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
                pointerAt_ = SDL_FPoint{static_cast<float>(e.button.x), static_cast<float>(e.button.y)};
                if (e.type == SDL_MOUSEBUTTONDOWN && !fingerDown_) {
                    pressed_ = true;
                    input.pointer(true, false, pointerAt_.x, pointerAt_.y);
                } else if (e.type == SDL_MOUSEBUTTONUP && pressed_) {
                    pressed_ = false;
                    input.pointer(false, true, pointerAt_.x, pointerAt_.y);
                }
                break;
            case SDL_MOUSEMOTION:
                if (e.motion.which == SDL_TOUCH_MOUSEID) break;
                pointerAt_ = SDL_FPoint{static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)};
                if (pressed_) input.pointer(false, false, pointerAt_.x, pointerAt_.y);
                break;
            case SDL_MOUSEWHEEL: {
                if (e.wheel.which == SDL_TOUCH_MOUSEID) break;
                const float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
                input.scroll(pointerAt_.x, pointerAt_.y, flip * e.wheel.preciseX, flip * e.wheel.preciseY);
                break;
            }
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                // One finger is the touch, as on the phone the game was made
                // for; SDL has already mapped it onto the frame (0..1).
                const float px = e.tfinger.x * width_, py = e.tfinger.y * height_;
                if (e.type == SDL_FINGERDOWN && !fingerDown_ && !pressed_) {
                    fingerDown_ = true;
                    finger_ = e.tfinger.fingerId;
                    input.pointer(true, false, px, py);
                } else if (fingerDown_ && e.tfinger.fingerId == finger_ && e.type == SDL_FINGERMOTION) {
                    input.pointer(false, false, px, py);
                } else if (fingerDown_ && e.tfinger.fingerId == finger_ && e.type == SDL_FINGERUP) {
                    fingerDown_ = false;
                    input.pointer(false, true, px, py);
                }
                break;
            }
            case SDL_KEYDOWN:
            case SDL_KEYUP: handleKey(e.key, input); break;
            case SDL_TEXTINPUT: input.text(e.text.text); break;
            case SDL_TEXTEDITING: input.composition(e.edit.text, e.edit.start); break;
            case SDL_WINDOWEVENT: handleWindow(e.window, input); break;
            case SDL_RENDER_TARGETS_RESET:
            case SDL_RENDER_DEVICE_RESET: input.redraw(); break;
            default: break;
        }
        return true;
    }

    void handleKey(const SDL_KeyboardEvent& e, const Input& input) {
        const bool down = e.type == SDL_KEYDOWN;
        const SDL_Keycode key = e.keysym.sym;
        const bool altEnter = (key == SDLK_RETURN || key == SDLK_KP_ENTER) && (e.keysym.mod & KMOD_ALT);
        if (key == SDLK_F11 || altEnter) {
            if (down && !e.repeat) toggleFullscreen();
            return;
        }
        if (key == SDLK_ESCAPE || key == SDLK_AC_BACK) {
            if (!e.repeat) input.backKey(down);
            return;
        }
        EditShortcut shortcut;
        if (shortcutKey(e.keysym, shortcut)) {
            if (down) input.shortcut(shortcut);
            return;
        }
        KeyCode code;
        if (engineKey(key, code)) input.key(code, down, e.repeat != 0);
    }

    void handleWindow(const SDL_WindowEvent& e, const Input& input) {
        switch (e.event) {
            case SDL_WINDOWEVENT_MINIMIZED:
            case SDL_WINDOWEVENT_HIDDEN: hidden_ = true; break;
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_SHOWN:
            case SDL_WINDOWEVENT_MAXIMIZED:
                hidden_ = false;
                rememberPlace();
                input.redraw();
                break;
            case SDL_WINDOWEVENT_MOVED:
            case SDL_WINDOWEVENT_SIZE_CHANGED:
                rememberPlace();
                input.redraw();
                break;
            case SDL_WINDOWEVENT_EXPOSED: input.redraw(); break;
            default: break;
        }
    }

    // The windowed size and place, for the next run.
    void rememberPlace() {
        const Uint32 flags = SDL_GetWindowFlags(window_);
        place_.fullscreen = (flags & SDL_WINDOW_FULLSCREEN) != 0;
        if (flags & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MINIMIZED | SDL_WINDOW_MAXIMIZED | SDL_WINDOW_HIDDEN)) return;
        SDL_GetWindowPosition(window_, &place_.x, &place_.y);
        SDL_GetWindowSize(window_, &place_.width, &place_.height);
        // Window managers place a new window by its frame, and SDL reports
        // where its inside is: keep the frame's corner, or it creeps each run.
        int top = 0, left = 0;
        if (SDL_GetWindowBordersSize(window_, &top, &left, nullptr, nullptr) == 0) {
            place_.x -= left;
            place_.y -= top;
        }
    }

    void toggleFullscreen() {
        const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
        if (!full) rememberPlace();
        if (SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
            logError(std::string("cannot switch full screen: ") + SDL_GetError());
        place_.fullscreen = !full;
    }

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    using Flush = void(APIENTRY*)();
    Flush glFlush_ = nullptr;  // the renderer's GL context's, where it has one
    uint32_t pictureFormat_ = SDL_PIXELFORMAT_ARGB8888;
    int width_ = 0;
    int height_ = 0;
    std::string placeFile_;
    WindowPlace place_;
    bool pressed_ = false;
    bool fingerDown_ = false;
    SDL_FingerID finger_ = 0;
    SDL_FPoint pointerAt_{0, 0};  // the mouse, in frame pixels
    bool hidden_ = false;         // as the window's events last said
    bool background_ = false;     // as the game was last told
    FramePacer pacer_;
};
}  // namespace

std::unique_ptr<Backend> createWindowBackend(const WindowSettings& settings, const GLContextAttrs& attrs) {
    auto backend = std::make_unique<WindowBackend>();
    if (!backend->open(settings, attrs)) return nullptr;
    return backend;
}

}  // namespace engine
