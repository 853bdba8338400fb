// The browser build's backend: the page's canvas through SDL's Emscripten
// video driver, the frame loop on the browser's frame callback, and the page's
// own elements for what a canvas cannot do (the system keyboard, the back
// button, new tabs, lasting storage). The page side is in
// engine/platform/browser/.
#include <SDL.h>
#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <string>

#include "engine/audio/AudioService.h"
#include "engine/base/Log.h"
#include "engine/base/Trace.h"
#include "engine/platform/Application.h"
#include "engine/platform/Backend.h"
#include "engine/platform/OpenLink.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/EditBox.h"

// Implemented in engine/platform/browser/library.js.
extern "C" {
void engine_page_start();
void engine_page_place_input(float x, float y, float width, float height, float frameWidth, float frameHeight,
                             int editing, const char* text);
void engine_page_hide_input();
int engine_page_open_tab(const char* url);
void engine_page_save();
void engine_page_first_frame();
}

namespace engine {

namespace {
// What the page's event handlers reported since the last frame.
struct PageEvents {
    int backPresses = 0;
    bool valueChanged = false;
    std::string value;
    int caret = -1;  // in characters
    int enterPresses = 0;
    int focus = 0;  // 1: the page's input took the focus, -1: it lost it
    bool audioRunning = false;
};

PageEvents& pageEvents() {
    static PageEvents events;
    return events;
}

// Number of UTF-8 characters in `text` from `from` on.
size_t charactersFrom(const std::string& text, size_t from) {
    size_t count = 0;
    for (size_t i = from; i < text.size(); ++i)
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) ++count;
    return count;
}

// Brings the box being edited to the page input's text and caret (in
// characters) the way typing would: backspaces from the end over what
// differs, the new text, then the caret to its place. The page's element
// does the editing itself (caret, selection, clipboard, input methods).
void typeInto(const std::string& value, int caret) {
    EditBox* box = EditBox::focused();
    if (!box) return;
    const std::string now = box->getText();
    size_t same = 0;
    while (same < now.size() && same < value.size() && now[same] == value[same]) ++same;
    while (same > 0 && same < now.size() && (static_cast<unsigned char>(now[same]) & 0xC0) == 0x80) --same;
    EditBox::handleKey(KeyCode::End);
    for (size_t n = charactersFrom(now, same); n > 0; --n) EditBox::deleteBackward();
    if (same < value.size()) EditBox::insertText(value.substr(same));
    const size_t length = charactersFrom(value, 0);
    if (caret < 0 || static_cast<size_t>(caret) >= length) return;
    EditBox::handleKey(KeyCode::Home);
    for (int n = 0; n < caret; ++n) EditBox::handleKey(KeyCode::Right);
}

// The first text box shown below `node`.
EditBox* shownEditBox(Node* node) {
    if (!node->isVisible()) return nullptr;
    if (auto* box = dynamic_cast<EditBox*>(node)) return box;
    for (Node* child : node->getChildren())
        if (EditBox* box = shownEditBox(child)) return box;
    return nullptr;
}

class BrowserBackend : public Backend {
public:
    bool open(const std::string& title, int width, int height, const GLContextAttrs& attrs) {
        // The drawing surface: colour as asked; a 2D renderer draws with no
        // depth or stencil buffer, and each costs the browser a full-frame
        // buffer. An opaque canvas is cheaper for the page to composite.
        SDL_GL_SetAttribute(SDL_GL_RED_SIZE, attrs.redBits);
        SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, attrs.greenBits);
        SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, attrs.blueBits);
        SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 0);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
        SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
        // Keys come from the page (Escape, the back button, the input element):
        // SDL must not take them from the whole window, where it would swallow
        // Backspace typed into the page's input.
        SDL_SetHint(SDL_HINT_EMSCRIPTEN_KEYBOARD_ELEMENT, "#canvas");
        // A touch is a touch: no mouse events made up from it.
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
        // The canvas fills the page (its size is set by the page's style); SDL
        // keeps its drawing buffer at that size times the pixel ratio.
        window_ = SDL_CreateWindow(title.c_str(), 0, 0, width, height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        if (!window_) {
            logError(std::string("cannot use the page's canvas: ") + SDL_GetError());
            return false;
        }
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
        if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
        if (!renderer_) {
            logError(std::string("cannot make a renderer: ") + SDL_GetError());
            return false;
        }
        // The device frame keeps its size; a resized or turned page shows it
        // letterboxed, and touches map back through the same fit.
        SDL_RenderSetLogicalSize(renderer_, width, height);
        width_ = width;
        height_ = height;
        last_ = SDL_GetPerformanceCounter();
        setLinkOpener([](const std::string& url) { return engine_page_open_tab(url.c_str()) != 0; });
        SettingsStore::setSavedHook([] { engine_page_save(); });
        engine_page_start();
        return true;
    }
    ~BrowserBackend() override {
        setLinkOpener(nullptr);
        SettingsStore::setSavedHook(nullptr);
        engine_page_hide_input();
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (window_) SDL_DestroyWindow(window_);
    }

    SDL_Renderer* renderer() override { return renderer_; }
    void setTitle(const std::string& title) override { SDL_SetWindowTitle(window_, title.c_str()); }

    void pollEvents(const Input& input) override {
        // Every frame, drawn or not: the page's input follows the box.
        placeInput();
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            switch (e.type) {
                case SDL_FINGERDOWN:
                    if (finger_ == kNoFinger) {
                        finger_ = e.tfinger.fingerId;
                        input.pointer(true, false, e.tfinger.x * width_, e.tfinger.y * height_);
                    }
                    break;
                case SDL_FINGERMOTION:
                    if (e.tfinger.fingerId == finger_)
                        input.pointer(false, false, e.tfinger.x * width_, e.tfinger.y * height_);
                    break;
                case SDL_FINGERUP:
                    if (e.tfinger.fingerId == finger_) {
                        finger_ = kNoFinger;
                        input.pointer(false, true, e.tfinger.x * width_, e.tfinger.y * height_);
                    }
                    break;
                // A desktop browser's mouse (touches come as fingers only).
                case SDL_MOUSEBUTTONDOWN:
                    if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT &&
                        finger_ == kNoFinger) {
                        mousePressed_ = true;
                        input.pointer(true, false, e.button.x, e.button.y);
                    }
                    break;
                case SDL_MOUSEMOTION:
                    if (e.motion.which != SDL_TOUCH_MOUSEID && mousePressed_)
                        input.pointer(false, false, e.motion.x, e.motion.y);
                    break;
                case SDL_MOUSEBUTTONUP:
                    if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT && mousePressed_) {
                        mousePressed_ = false;
                        input.pointer(false, true, e.button.x, e.button.y);
                    }
                    break;
                case SDL_WINDOWEVENT:
                    // The page went to the background or came back: only a
                    // real change counts (SDL also reports the canvas shown
                    // while the page starts).
                    if (e.window.event == SDL_WINDOWEVENT_HIDDEN || e.window.event == SDL_WINDOWEVENT_SHOWN) {
                        EmscriptenVisibilityChangeEvent page;
                        const bool hidden =
                            emscripten_get_visibility_status(&page) == EMSCRIPTEN_RESULT_SUCCESS && page.hidden;
                        if (hidden != hidden_) {
                            hidden_ = hidden;
                            if (hidden)
                                input.background();
                            else
                                input.foreground();
                        }
                    }
                    // A resized canvas has lost its picture.
                    if (e.window.event == SDL_WINDOWEVENT_SHOWN || e.window.event == SDL_WINDOWEVENT_RESIZED ||
                        e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || e.window.event == SDL_WINDOWEVENT_EXPOSED)
                        input.redraw();
                    break;
                default: break;
            }
        }
        deliverPageEvents(input);
    }

    void present() override {
        SDL_RenderPresent(renderer_);
        if (!presented_) engine_page_first_frame();
        presented_ = true;
    }

    bool saveShot(const std::string&) override {
        logError("screenshots are taken by the browser in the web build");
        return false;
    }

    float nextFrameTime(double) override {
        // The browser paces the frames; a page brought back from the
        // background does not jump ahead.
        const Uint64 now = SDL_GetPerformanceCounter();
        const double elapsed = (now - last_) / static_cast<double>(SDL_GetPerformanceFrequency());
        last_ = now;
        return static_cast<float>(std::min(elapsed, 0.1));
    }

    bool hasWorkerThreads() const override { return false; }

    void runFrames(const std::function<bool()>& frame) override {
        frame_ = frame;
        // Never returns: the stack below stays as it is while the page runs.
        emscripten_set_main_loop_arg(
            [](void* self) {
                auto* backend = static_cast<BrowserBackend*>(self);
                if (!backend->frame_()) emscripten_cancel_main_loop();
            },
            this, 0, 1);
    }

private:
    static constexpr SDL_FingerID kNoFinger = -1;

    void deliverPageEvents(const Input& input) {
        PageEvents& page = pageEvents();
        for (; page.backPresses > 0; --page.backPresses) {
            input.backKey(true);
            input.backKey(false);
        }
        if (page.focus > 0 && box_ && !box_->isEditing()) box_->startEditing();
        if (page.focus < 0 && box_ && box_->isEditing()) box_->endEditing();
        page.focus = 0;
        if (page.valueChanged) typeInto(page.value, page.caret);
        page.valueChanged = false;
        for (; page.enterPresses > 0; --page.enterPresses) input.enter();
        if (page.audioRunning) {
            page.audioRunning = false;
            if (AudioService* audio = AudioService::getInstance()) audio->outputStarted();
        }
    }

    // Keeps the page's input element over the box being edited, or else over
    // the box on screen, so that a tap on the box reaches the element itself:
    // some phones bring their keyboard up only for a tap on the element.
    void placeInput() {
        Director* director = Director::getInstance();
        EditBox* box = EditBox::focused();
        if (!box && director->getRunningScene()) box = shownEditBox(director->getRunningScene());
        if (box && (!box->isRunning() || !box->isVisibleOnScreen())) box = nullptr;
        box_ = box;
        if (!box_) {
            if (shown_) engine_page_hide_input();
            shown_ = false;
            return;
        }
        GLView* view = director->getOpenGLView();
        if (!view) return;
        const Size& size = box_->getContentSize();
        const Vec2 low = box_->convertToWorldSpace(Vec2(0, 0));
        const Vec2 high = box_->convertToWorldSpace(Vec2(size.width, size.height));
        const Vec2 origin = view->getVisibleOrigin();
        const float x = (low.x - origin.x) * view->getScaleX();
        const float y = view->getFrameSize().height - (high.y - origin.y) * view->getScaleY();
        const float w = (high.x - low.x) * view->getScaleX();
        const float h = (high.y - low.y) * view->getScaleY();
        engine_page_place_input(x, y, w, h, static_cast<float>(width_), static_cast<float>(height_),
                                box_->isEditing() ? 1 : 0, box_->getText().c_str());
        shown_ = true;
    }

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    int width_ = 0;
    int height_ = 0;
    SDL_FingerID finger_ = kNoFinger;
    bool mousePressed_ = false;
    Uint64 last_ = 0;
    std::function<bool()> frame_;
    RefPtr<EditBox> box_;
    bool shown_ = false;
    bool presented_ = false;
    bool hidden_ = false;
};
}  // namespace

std::unique_ptr<Backend> createWindowBackend(const WindowSettings& settings, const GLContextAttrs& attrs) {
    auto backend = std::make_unique<BrowserBackend>();
    if (!backend->open(settings.title, settings.frameWidth, settings.frameHeight, attrs)) return nullptr;
    return backend;
}

}  // namespace engine

// The page's event handlers call these; the next frame delivers what they report.
extern "C" {
EMSCRIPTEN_KEEPALIVE void engine_page_back() { ++engine::pageEvents().backPresses; }
EMSCRIPTEN_KEEPALIVE void engine_page_value(const char* value, int caret) {
    engine::pageEvents().value = value;
    engine::pageEvents().caret = caret;
    engine::pageEvents().valueChanged = true;
}
EMSCRIPTEN_KEEPALIVE void engine_page_enter() { ++engine::pageEvents().enterPresses; }
EMSCRIPTEN_KEEPALIVE void engine_page_focus(int focused) { engine::pageEvents().focus = focused ? 1 : -1; }
EMSCRIPTEN_KEEPALIVE void engine_page_audio_running() { engine::pageEvents().audioRunning = true; }
}
