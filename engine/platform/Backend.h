#pragma once

#include <SDL_pixels.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/input/Touch.h"

struct SDL_Renderer;

namespace engine {

// What the main loop needs of a platform: a renderer for the device frame,
// input, presenting and screenshots.
class Backend {
public:
    struct Input {
        std::function<void(bool down, bool up, float px, float py)> pointer;  // frame pixels
        std::function<void(bool pressed)> backKey;
        std::function<void(const std::string&)> text;
        std::function<void()> backspace;
        std::function<void()> enter;
        std::function<void()> background;
        std::function<void()> foreground;
        std::function<void()> quit;
        // Keys the engine names, apart from the back key; `repeat` while held.
        std::function<void(KeyCode key, bool pressed, bool repeat)> key;
        std::function<void(EditShortcut)> shortcut;
        // Text an input method is composing (empty: dropped); `cursor` in characters.
        std::function<void(const std::string& text, int cursor)> composition;
        // The wheel at a frame pixel, in notches (y > 0 away from the player).
        std::function<void(float px, float py, float dx, float dy)> scroll;
        // The window's picture was lost or resized: the next frame must be drawn.
        std::function<void()> redraw;
    };

    virtual ~Backend() = default;
    virtual SDL_Renderer* renderer() = 0;
    virtual void setTitle(const std::string& title) = 0;
    // Delivers pending window events; nothing headless.
    virtual void pollEvents(const Input& input) = 0;
    // Hands the frame's drawing to the GPU ahead of present(), so that work
    // done in between goes on beside it; present() waits for it. Where it
    // cannot (canSubmit() false), the drawing happens at present() only.
    virtual bool canSubmit() const { return false; }
    virtual void submit() {}
    virtual void present() = 0;
    // Saves what was last rendered. False with a message on failure.
    virtual bool saveShot(const std::string& file) = 0;
    // The frame's time step: fixed headless, measured in the window.
    virtual float nextFrameTime(double interval) = 0;
    // Whether work can go to worker threads (a page has none: threads there
    // need headers that a plain static web server does not send).
    virtual bool hasWorkerThreads() const { return true; }
    // The pixel format its renderer takes pictures in without converting them
    // pixel by pixel (see setPicturePixelFormat).
    virtual uint32_t pictureFormat() const { return SDL_PIXELFORMAT_ARGB8888; }
    // Calls `frame` once a frame until it returns false. The desktop and
    // headless loops call it back to back; the browser calls it from the
    // page's frame callback and never returns.
    virtual void runFrames(const std::function<bool()>& frame) {
        while (frame()) {
        }
    }
};

std::unique_ptr<Backend> createHeadlessBackend(int width, int height);
struct GLContextAttrs;
// What the desktop window is opened with.
struct WindowSettings {
    std::string title;
    int frameWidth = 0;  // the device frame in pixels
    int frameHeight = 0;
    float scale = 0;        // the window's size as a share of the frame; 0: remembered, or fit the desktop
    std::string icon;       // a picture file, or empty
    std::string placeFile;  // where the window's size and place are kept between runs, or empty
};
// Null (with a message) when no window can be opened. The surface
// attributes go to the GL context where the renderer uses one.
// The browser build links BrowserBackend.cpp in place of WindowBackend.cpp:
// there the "window" is the page's canvas.
std::unique_ptr<Backend> createWindowBackend(const WindowSettings& settings, const GLContextAttrs& attrs);

}  // namespace engine
