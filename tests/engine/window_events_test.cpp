// The window backend's reading of SDL's events, fed through SDL's own queue.
// Without a display SDL opens its window off screen; skipped where it cannot.
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>
#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include "engine/platform/Application.h"
#include "engine/platform/Backend.h"

using namespace engine;

namespace {
// The desktop's libraries (a GL driver unloaded at exit) keep allocations
// LeakSanitizer cannot place; what they allocate while a window opens is theirs.
struct DesktopLibraries {
#if defined(__SANITIZE_ADDRESS__)
    DesktopLibraries() { __lsan_disable(); }
    ~DesktopLibraries() { __lsan_enable(); }
#endif
};

class WindowEvents : public ::testing::Test {
protected:
    void SetUp() override {
        [[maybe_unused]] DesktopLibraries theirs;  // while SDL loads the video and GL drivers
        if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_TIMER) != 0) GTEST_SKIP() << "no display: " << SDL_GetError();
        WindowSettings settings;
        settings.title = "test";
        settings.frameWidth = 360;
        settings.frameHeight = 640;
        settings.scale = 1;
        backend = createWindowBackend(settings, GLContextAttrs());
        ASSERT_NE(backend, nullptr);
        input.pointer = [this](bool down, bool up, float x, float y) {
            log.push_back(std::string(down ? "down "
                                      : up ? "up "
                                           : "move ") +
                          std::to_string(int(x + 0.5f)) + " " + std::to_string(int(y + 0.5f)));
        };
        input.backKey = [this](bool pressed) { log.push_back(pressed ? "back down" : "back up"); };
        input.text = [this](const std::string& text) { log.push_back("text " + text); };
        input.backspace = [this] { log.push_back("backspace"); };
        input.enter = [this] { log.push_back("enter"); };
        input.background = [this] { log.push_back("background"); };
        input.foreground = [this] { log.push_back("foreground"); };
        input.quit = [this] { log.push_back("quit"); };
        input.key = [this](KeyCode key, bool pressed, bool repeat) {
            log.push_back("key " + std::to_string(static_cast<int>(key)) + (pressed ? " down" : " up") +
                          (repeat ? " repeat" : ""));
        };
        input.shortcut = [this](EditShortcut s) { log.push_back("shortcut " + std::to_string(static_cast<int>(s))); };
        input.composition = [this](const std::string& text, int cursor) {
            log.push_back("compose " + text + " " + std::to_string(cursor));
        };
        input.scroll = [this](float, float, float, float dy) { log.push_back("scroll " + std::to_string(int(dy))); };
        input.redraw = [] {};
        poll();  // the window's own first events
        log.clear();
    }
    void TearDown() override {
        backend.reset();
        [[maybe_unused]] DesktopLibraries theirs;
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_TIMER);
    }
    void poll() {
        if (backend) backend->pollEvents(input);
    }
    static void push(SDL_Event e) { SDL_PushEvent(&e); }
    static SDL_Event key(Uint32 type, SDL_Keycode sym, Uint16 mod = 0, Uint8 repeat = 0) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = sym;
        e.key.keysym.mod = mod;
        e.key.repeat = repeat;
        return e;
    }
    static SDL_Event window(Uint8 event) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = event;
        return e;
    }
    static SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        return e;
    }
    static SDL_Event button(Uint32 type, Uint32 which, int x, int y) {
        SDL_Event e{};
        e.type = type;
        e.button.which = which;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
        return e;
    }

    std::unique_ptr<Backend> backend;
    Backend::Input input;
    std::vector<std::string> log;
};

std::string keyLine(KeyCode key, const char* rest) { return "key " + std::to_string(static_cast<int>(key)) + rest; }
}  // namespace

TEST_F(WindowEvents, KeysBecomeTheEnginesKeysShortcutsAndTheBackKey) {
    push(key(SDL_KEYDOWN, SDLK_ESCAPE));
    push(key(SDL_KEYDOWN, SDLK_ESCAPE, 0, 1));  // held: no second press
    push(key(SDL_KEYUP, SDLK_ESCAPE));
    push(key(SDL_KEYDOWN, SDLK_LEFT, 0, 1));
    push(key(SDL_KEYDOWN, SDLK_SPACE));
    push(key(SDL_KEYDOWN, SDLK_v, KMOD_LCTRL));
    push(key(SDL_KEYDOWN, SDLK_a, KMOD_RCTRL));
    push(key(SDL_KEYDOWN, SDLK_v));                  // a plain letter arrives as text, not as a key
    push(key(SDL_KEYDOWN, SDLK_RETURN, KMOD_LALT));  // full screen, not Return
    push(key(SDL_KEYDOWN, SDLK_RETURN, KMOD_LALT));
    push(key(SDL_KEYDOWN, SDLK_RETURN));
    SDL_Event editing{};
    editing.type = SDL_TEXTEDITING;
    SDL_strlcpy(editing.edit.text, "ka", sizeof editing.edit.text);
    editing.edit.start = 1;
    push(editing);
    poll();
    EXPECT_EQ(log, (std::vector<std::string>{"back down", "back up", keyLine(KeyCode::Left, " down repeat"),
                                             keyLine(KeyCode::Space, " down"), "shortcut 3", "shortcut 0",
                                             keyLine(KeyCode::Enter, " down"), "compose ka 1"}));
}

TEST_F(WindowEvents, FingersAreTouchesAndTheirMouseEchoesAreDropped) {
    push(finger(SDL_FINGERDOWN, 7, 0.5f, 0.25f));
    push(button(SDL_MOUSEBUTTONDOWN, SDL_TOUCH_MOUSEID, 180, 160));  // SDL's echo of the finger
    push(finger(SDL_FINGERDOWN, 8, 0.1f, 0.1f));                     // a second finger: not a second touch
    push(finger(SDL_FINGERMOTION, 7, 0.5f, 0.5f));
    push(finger(SDL_FINGERUP, 8, 0.1f, 0.1f));
    push(finger(SDL_FINGERUP, 7, 0.5f, 0.5f));
    push(button(SDL_MOUSEBUTTONUP, SDL_TOUCH_MOUSEID, 180, 320));
    push(button(SDL_MOUSEBUTTONDOWN, 0, 36, 64));  // the mouse still is a finger
    push(button(SDL_MOUSEBUTTONUP, 0, 36, 64));
    poll();
    // The window shows the 360 x 640 frame at its own size, so frame pixels are window pixels.
    EXPECT_EQ(log, (std::vector<std::string>{"down 180 160", "move 180 320", "up 180 320", "down 36 64", "up 36 64"}));
}

TEST_F(WindowEvents, HiddenTheGameIsInTheBackgroundAndTheLoopWaits) {
    // Hidden and shown again in one go (a window manager framing the window): no trip.
    push(window(SDL_WINDOWEVENT_HIDDEN));
    push(window(SDL_WINDOWEVENT_SHOWN));
    poll();
    EXPECT_TRUE(log.empty());

    // Minimised: the game goes to the background and the poll waits until
    // the window is restored, 300 ms later.
    push(window(SDL_WINDOWEVENT_MINIMIZED));
    const SDL_TimerID timer = SDL_AddTimer(
        300,
        [](Uint32, void*) -> Uint32 {
            push(window(SDL_WINDOWEVENT_RESTORED));
            return 0;
        },
        nullptr);
    const Uint32 start = SDL_GetTicks();
    poll();
    const Uint32 waited = SDL_GetTicks() - start;
    SDL_RemoveTimer(timer);
    EXPECT_EQ(log, (std::vector<std::string>{"background", "foreground"}));
    EXPECT_GE(waited, 250u);
}
