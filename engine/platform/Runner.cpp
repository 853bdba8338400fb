/*
 * Starts the program, runs its frame loop and takes it down again. The asset folder, save folder
 * lock, settings, script and trace are dealt with before SDL starts, so a problem there simply
 * returns an exit code. A Backend then supplies the window or the headless surface, and its events
 * reach the engine through the Backend::Input callbacks. Within a frame, events come first, then
 * due script commands, then the director's step, then drawing. Scripted waits and drags are timed
 * by the director's clock.
 */
#include "engine/platform/Runner.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <cstdio>
#include <iostream>

#include "engine/ads/AdService.h"
#include "engine/ads/SimulatedAds.h"
#include "engine/audio/AudioService.h"
#include "engine/audio/MixerAudio.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/FileRead.h"
#include "engine/base/Log.h"
#include "engine/base/Trace.h"
#include "engine/input/EventDispatcher.h"
#include "engine/platform/AssetsFolder.h"
#include "engine/platform/Backend.h"
#include "engine/platform/InputRouting.h"
#include "engine/platform/OpenLink.h"
#include "engine/platform/Script.h"
#include "engine/render/FileUtils.h"
#include "engine/render/Font.h"
#include "engine/render/LoadFailure.h"
#include "engine/render/PictureFile.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpareTextures.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Redraw.h"
#include "engine/store/SaveFolderLock.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/EditBox.h"

namespace engine {

namespace {
// SDL ends the path with a separator, so "/data/game/" becomes "/data/game", while a bare "/"
// stays whole. When SDL has no path to give, the current folder is used.
std::string defaultSaveFolder(const std::string& program) {
    char* path = SDL_GetPrefPath("", program.c_str());
    std::string folder = path ? path : ".";
    SDL_free(path);
    if (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    return folder;
}

// Plays a script against the running program, frame by frame.
class ScriptPlayer {
public:
    explicit ScriptPlayer(std::vector<ScriptCommand> commands) : commands_(std::move(commands)) {}

    // Every command has run and the last one is over: its wait has passed,
    // its drag or its tap's lift is done.
    bool finished(double now) const {
        // The 1e-9 matches the one in advance(): a clock summed from frame times can land a hair
        // below the due time and must still count as having reached it.
        return next_ >= commands_.size() && !dragging_ && !upPending_ && now + 1e-9 >= waitUntil_;
    }
    bool quitRequested() const { return quit_; }
    int failedLine() const { return failedLine_; }

    // Runs every command that is due at `now`; returns false when a command
    // fails (its line is in failedLine()).
    bool advance(double now, Backend& backend) {
        // A tap's lift or a running drag takes the whole call, so the commands after it wait for a
        // later frame. Otherwise due commands run back to back until a wait, tap, drag, quit or
        // failure stops them.
        Director* director = Director::getInstance();
        EventDispatcher* input = director->getEventDispatcher();
        if (upPending_) {
            input->touchEnded(0, upAt_);
            upPending_ = false;
            return true;  // a tap's lift is a frame of its own
        }
        if (dragging_) {
            // A 0.5 s drag begun at 2.0 has t = 0.5 at 2.25, so x from 100 to 300 gives 200.
            // Capping t at 1 makes a late frame end exactly on the target. The position is worked
            // out in script units and converted afterwards.
            const float t = std::min(1.0, (now - dragStart_) / drag_.seconds);
            const Vec2 at = point(drag_.x1 + (drag_.x2 - drag_.x1) * t, drag_.y1 + (drag_.y2 - drag_.y1) * t);
            if (t >= 1) {
                input->touchEnded(0, at);
                dragging_ = false;
            } else {
                input->touchMoved(0, at);
            }
            return true;
        }
        while (next_ < commands_.size() && now + 1e-9 >= waitUntil_) {
            const ScriptCommand& c = commands_[next_++];
            using Op = ScriptCommand::Op;
            switch (c.op) {
                // Counted from this frame, not from when the command fell due: 0.5 s read at 3.0
                // holds the script until 3.5. A wait of 0 lets the next command run in the same
                // frame.
                case Op::Wait: waitUntil_ = now + c.seconds; break;
                case Op::Tap:
                    input->touchBegan(0, point(c.x1, c.y1));
                    upAt_ = point(c.x1, c.y1);
                    upPending_ = true;
                    return true;
                case Op::Down: input->touchBegan(0, point(c.x1, c.y1)); break;
                case Op::Move: input->touchMoved(0, point(c.x1, c.y1)); break;
                case Op::Up: input->touchEnded(0, point(c.x1, c.y1)); break;
                case Op::Drag:
                    input->touchBegan(0, point(c.x1, c.y1));
                    drag_ = c;
                    dragStart_ = now;
                    dragging_ = true;
                    return true;
                case Op::Type: type(c.text); break;
                case Op::Key: press(c.text); break;
                case Op::Wheel: routeScroll(point(c.x1, c.y1), Vec2(0, c.y2)); break;
                case Op::Ads: {
                    // The cast gives null when the ad service is missing or is not the simulated
                    // one, and the command then fails like an unknown name.
                    auto* ads = dynamic_cast<SimulatedAds*>(AdService::getInstance());
                    if (!ads || !ads->knows(c.text)) {
                        std::cerr << "script line " << c.line << ": no ad named '" << c.text << "'\n";
                        failedLine_ = c.line;
                        return false;
                    }
                    ads->setFillable(c.text, c.on);
                    break;
                }
                case Op::Shot: {
                    // Draws at once and waits for pictures, because a headless run draws nothing
                    // in its frame loop and a window's last frame may be out of date.
                    render(backend);
                    if (!backend.saveShot(c.text)) {
                        failedLine_ = c.line;
                        return false;
                    }
                    requestRedraw();  // a window presents what the shot drew
                    break;
                }
                case Op::Quit: quit_ = true; return true;
            }
        }
        return true;
    }

    // With `wait`, pictures still decoding are waited for (a screenshot shows
    // everything). Without, they are left out; false then means the frame
    // lacks some and is not worth showing.
    static bool render(Backend& backend, bool wait = true) {
        Director* director = Director::getInstance();
        GLView* view = director->getOpenGLView();
        if (!view || !backend.renderer()) return false;
        Renderer renderer(backend.renderer(), static_cast<int>(view->getFrameSize().width),
                          static_cast<int>(view->getFrameSize().height), view->getScaleX(), view->getVisibleOrigin());
        renderer.setWaitForPictures(wait);
        if (backend.canSubmit()) renderer.setSubmit([&backend] { backend.submit(); });
        director->render(renderer);
        return renderer.skippedPictures() == 0;
    }

private:
    // Scripts count 640 units across the visible width, with y down from the top, while the
    // engine's y runs up. At 1080x1920 with origin 0, u is 1.6875 and (320, 100) becomes (540,
    // 1751.25). Both axes use u, so shapes keep their proportions.
    static Vec2 point(float x, float y) {
        Director* director = Director::getInstance();
        const Size size = director->getVisibleSize();
        const Vec2 origin = director->getVisibleOrigin();
        const float u = size.width / 640;
        return Vec2(origin.x + x * u, origin.y + size.height - y * u);
    }

    // Back sends Escape straight to the listeners, while a Key goes through routeKey and may end
    // in the focused text box. Press and release follow each other within the same frame.
    static void press(const std::string& name) {
        ScriptKey key;
        findScriptKey(name, key);  // checked when the script was read
        EventDispatcher* input = Director::getInstance()->getEventDispatcher();
        switch (key.kind) {
            case ScriptKey::Kind::Back:
                input->keyPressed(KeyCode::Escape);
                input->keyReleased(KeyCode::Escape);
                break;
            case ScriptKey::Kind::Key:
                routeKey(key.key, true, false);
                routeKey(key.key, false, false);
                break;
            case ScriptKey::Kind::Shortcut: routeShortcut(key.shortcut); break;
        }
    }

    // Splits at newlines: "ab", newline, "cd" inserts "ab", presses return, then inserts "cd".
    // Handing over whole runs keeps the bytes of a UTF-8 character together, since none of them
    // can equal a newline.
    static void type(const std::string& text) {
        std::string run;
        auto flush = [&] {
            if (!run.empty()) EditBox::insertText(run);
            run.clear();
        };
        for (char c : text) {
            if (c == '\n') {
                flush();
                EditBox::pressReturn();
            } else {
                run += c;
            }
        }
        flush();
    }

    std::vector<ScriptCommand> commands_;
    size_t next_ = 0;
    // On the director's clock, like dragStart_; 0 lets the first command run at once.
    double waitUntil_ = 0;
    bool upPending_ = false;
    Vec2 upAt_;
    bool dragging_ = false;
    ScriptCommand drag_{ScriptCommand::Op::Drag, 0, 0, 0, 0, 0, 0, "", false};
    double dragStart_ = 0;
    bool quit_ = false;
    int failedLine_ = 0;
};

constexpr size_t kMaxScriptBytes = 4 << 20;

// The order matters: the director and the texture cache go before the renderer's textures, and
// those go before backend.reset() takes the renderer away. The reset also empties the caller's
// pointer. The trace closes last, so the steps above can still write to it.
void shutdown(std::unique_ptr<Backend>& backend) {
    Director::destroyInstance();
    AdService::setInstance(nullptr);
    AudioService::setInstance(nullptr);
    TextureCache::instance().clear();
    AutoreleasePool::instance().drain();
    PictureDecode::stopWorkers();
    Texture::releaseRendererTextures();
    backend.reset();
    Trace::close();  // a failure shows in Trace::error()
}
}  // namespace

// Returns 0 on success, 1 when the environment or the game fails, and 2 when a --set value, script
// or trace file is rejected or a script command fails.
int runApplication(Application& app, const LaunchOptions& options) {
    setLogProgramName(options.programName);
#ifdef __GLIBC__
    // Decoded pictures are large and short-lived: hand their memory back to
    // the system when freed. Left alone, glibc raises this threshold after
    // the first large free and keeps such blocks in its heaps from then on.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
    std::string error;
    const std::string assets = findAssetsFolder(options, error);
    if (assets.empty()) {
        logError(error);
        return 1;
    }
    useAssetsFolder(assets);

    const std::string saveFolder = options.saveDir.empty() ? defaultSaveFolder(options.programName) : options.saveDir;
    // Taken before the store is configured and held until this function returns, so it covers the
    // store's use for the whole run, shutdown included.
    const SaveFolderLock lock(saveFolder);
    if (!lock.held()) {
        logError(lock.error());
        return 1;
    }
    SettingsStore::configure(saveFolder);
    SettingsStore* store = SettingsStore::getInstance();
    if (!store->problem().empty()) {
        logError(store->problem());
        return 1;
    }
    if (!options.sets.empty()) {
        for (const auto& [key, value] : options.sets) {
            if (!store->setFromText(key, value)) {
                logError("--set " + key + "=" + value + ": not a valid value for that key");
                return 2;
            }
        }
        store->flush();
    }
    // Comes after --set, so the dump includes those values, and before SDL starts, so it needs no
    // display.
    if (options.dumpSave) {
        for (const std::string& line : store->dump()) std::cout << line << "\n";
        return 0;
    }

    std::vector<ScriptCommand> commands;
    if (!options.script.empty()) {
        const FileRead source = readRegularFile(options.script, kMaxScriptBytes);
        if (!source.ok) {
            logError("cannot read script " + options.script + ": " + source.error);
            return 2;
        }
        std::string error;
        if (!parseScript(source.bytes, commands, error) || !checkScriptAdNames(commands, options.adNames, error)) {
            logError(options.script + ": " + error);
            return 2;
        }
    }
    if (!options.trace.empty() && !Trace::open(options.trace)) {
        logError("cannot write trace " + options.trace);
        return 2;
    }

    // The last 0 keeps a driver already named in the environment.
    if (options.headless) SDL_setenv("SDL_AUDIODRIVER", "dummy", 0);
    // With 0, SDL's video stays down, which also makes the clipboard functions use the program's
    // own text.
    const Uint32 systems = options.headless ? 0 : SDL_INIT_VIDEO | SDL_INIT_EVENTS;
    if (SDL_Init(systems) != 0) {
        logError(std::string("cannot start SDL: ") + SDL_GetError());
        return 1;
    }
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    TTF_Init();

    GLView::setDefaultFrameSize(Size(static_cast<float>(options.frameWidth), static_cast<float>(options.frameHeight)));
    // Must precede the backend, as the window is created with the attributes this call may set.
    app.initGLContextAttrs();
    std::unique_ptr<Backend> backend;
    if (options.headless) {
        backend = createHeadlessBackend(options.frameWidth, options.frameHeight);
    } else {
        WindowSettings window;
        window.title = options.title;
        window.frameWidth = options.frameWidth;
        window.frameHeight = options.frameHeight;
        window.scale = options.windowScale;
        if (!options.icon.empty()) window.icon = FileUtils::instance().fullPathFor(options.icon);
        window.placeFile = saveFolder + "/window.txt";
        backend = createWindowBackend(window, Application::getGLContextAttrs());
    }
    if (!backend) {
        SDL_Quit();
        return 1;
    }
    if (!options.headless) {
        if (auto mixer = MixerAudio::open()) AudioService::setInstance(std::move(mixer));
        setLinkMode(LinkMode::Browser);
        // A window shows what it draws: decode pictures before they are due.
        Texture::setDecodeAhead(backend->hasWorkerThreads());
        Texture::setShrinkToDrawnSize(backend->hasWorkerThreads());
        SpareTextures::instance().setBudget(kWindowSpareTextureBytes);
    }
    setPicturePixelFormat(backend->pictureFormat());

    // Every shipped file was checked before start; one that fails now has
    // changed under the running game.
    setStopOnLoadFailure(true);
    int status = 0;
    if (!app.applicationDidFinishLaunching()) {
        logError("the game could not start");
        status = 1;
    }
    Director* director = Director::getInstance();
    if (GLView* view = director->getOpenGLView()) backend->setTitle(view->getTitle());

    ScriptPlayer player(std::move(commands));
    const bool scripted = !options.script.empty();
    // A failed launch still enters the loop, whose first call returns false, so the normal
    // shutdown below runs.
    bool quit = status != 0;
    Backend::Input input;
    // down wins over up, and neither means a move. Touch id 0 is the one the script player uses
    // too, so both act as the same finger. While there is no view the event is dropped.
    input.pointer = [&](bool down, bool up, float px, float py) {
        GLView* view = director->getOpenGLView();
        if (!view) return;
        const Vec2 at = view->pixelToEngine(Vec2(px, py));
        if (down)
            director->getEventDispatcher()->touchBegan(0, at);
        else if (up)
            director->getEventDispatcher()->touchEnded(0, at);
        else
            director->getEventDispatcher()->touchMoved(0, at);
    };
    input.backKey = [&](bool pressed) {
        if (pressed)
            director->getEventDispatcher()->keyPressed(KeyCode::Escape);
        else
            director->getEventDispatcher()->keyReleased(KeyCode::Escape);
    };
    input.text = [](const std::string& text) { EditBox::insertText(text); };
    input.backspace = [] { EditBox::deleteBackward(); };
    input.enter = [] { EditBox::pressReturn(); };
    input.background = [&] {
        Trace::event("background");
        app.applicationDidEnterBackground();
    };
    input.foreground = [&] {
        Trace::event("foreground");
        app.applicationWillEnterForeground();
    };
    // Takes effect at the top of the next frame; the one that polled the event still runs its
    // course.
    input.quit = [&] { quit = true; };
    input.key = routeKey;
    input.shortcut = routeShortcut;
    input.composition = [](const std::string& text, int cursor) { EditBox::setComposition(text, cursor); };
    input.scroll = [&](float px, float py, float dx, float dy) {
        if (GLView* view = director->getOpenGLView()) routeScroll(view->pixelToEngine(Vec2(px, py)), Vec2(dx, dy));
    };
    input.redraw = [] { requestRedraw(); };

    auto frame = [&] {
        if (quit) return false;
        backend->pollEvents(input);
        // The script's clock is the director's total time, so commands are held while the director
        // is not animating.
        if (scripted && director->isAnimating()) {
            if (!player.advance(director->getTotalTime(), *backend)) {
                status = 2;
                return false;
            }
            // A headless run ends with its script; a window stays open afterwards until it is
            // closed or the game ends.
            if (player.quitRequested() || (options.headless && player.finished(director->getTotalTime()))) return false;
        } else if (options.headless && !scripted) {
            return false;  // nothing to play
        }
        const float dt = backend->nextFrameTime(director->getAnimationInterval());
        director->step(dt);
        if (!Trace::error().empty()) {
            status = 1;
            return false;
        }
        if (director->hasEnded()) return false;
        // Drawn only when something changed since the last frame. A frame
        // missing a picture still being decoded is not presented: the last
        // one stays up, and the next frame tries again.
        if (!options.headless && isRedrawRequested() && ScriptPlayer::render(*backend, false)) backend->present();
        return true;
    };
    backend->runFrames(frame);
    // Inside the loop, 2 is set by a failed script command alone, so failedLine() is valid here.
    if (status == 2) logError(options.script + ": line " + std::to_string(player.failedLine()) + " failed");
    shutdown(backend);
    setStopOnLoadFailure(false);
    // Closing the trace can raise a first error, so it is checked again after shutdown. An earlier
    // failure keeps its code: 0 becomes 1, 2 stays 2.
    if (!Trace::error().empty()) {
        logError(Trace::error());
        status = status == 0 ? 1 : status;
    }
    // Fonts must be closed while SDL_ttf is still up, and SDL itself goes last.
    Font::closeAll();
    TTF_Quit();
    IMG_Quit();
    SDL_Quit();
    return status;
}

}  // namespace engine
