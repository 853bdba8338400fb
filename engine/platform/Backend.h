#pragma once

#include <functional>
#include <memory>
#include <string>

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
    };

    virtual ~Backend() = default;
    virtual SDL_Renderer* renderer() = 0;
    virtual void setTitle(const std::string& title) = 0;
    // Delivers pending window events; nothing headless.
    virtual void pollEvents(const Input& input) = 0;
    virtual void present() = 0;
    // Saves what was last rendered. False with a message on failure.
    virtual bool saveShot(const std::string& file) = 0;
    // The frame's time step: fixed headless, measured in the window.
    virtual float nextFrameTime(double interval) = 0;
    // Calls `frame` once a frame until it returns false. The desktop and
    // headless loops call it back to back; the browser calls it from the
    // page's frame callback and never returns.
    virtual void runFrames(const std::function<bool()>& frame) {
        while (frame()) {
        }
    }
};

std::unique_ptr<Backend> createHeadlessBackend(int width, int height);
// Null (with a message) when no window can be opened.
struct GLContextAttrs;
// The surface attributes go to the GL context where the renderer uses one.
// The browser build links BrowserBackend.cpp in place of WindowBackend.cpp:
// there the "window" is the page's canvas.
std::unique_ptr<Backend> createWindowBackend(const std::string& title, int width, int height, float scale,
                                             const GLContextAttrs& attrs);

}  // namespace engine
