#include "ScreenBench.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <thread>

#include "ads/AdsSetup.h"
#include "app/GameApplication.h"
#include "engine/ads/AdService.h"
#include "engine/audio/AudioService.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/input/EventDispatcher.h"
#include "engine/platform/Application.h"
#include "engine/platform/Runner.h"
#include "engine/render/FrameWork.h"
#include "engine/render/PictureFile.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpareTextures.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Redraw.h"
#include "engine/store/SettingsStore.h"
#include "frame/Fonts.h"
#include "riddles/RiddleContent.h"
#include "story/StoryText.h"

extern char** environ;

using namespace engine;

namespace bench {

namespace {
using engine::secondsSince;
using Clock = engine::FrameClock;

bool loadContent() {
    static const bool loaded = [] {
        std::string error;
        const std::string content = sourceDir() + "/content";
        const bool ok = loadRiddleTables(content + "/riddles.txt", error) && StoryText::load(content + "/story", error);
        if (!ok) std::fprintf(stderr, "bench: %s\n", error.c_str());
        return ok;
    }();
    return loaded;
}

Vec2 layoutPoint(float x, float y) {
    Director* director = Director::getInstance();
    const Size size = director->getVisibleSize();
    const float u = size.width / 640;
    return Vec2(director->getVisibleOrigin().x + x * u, director->getVisibleOrigin().y + size.height - y * u);
}
}  // namespace

std::string sourceDir() { return VELMORA_SOURCE_DIR; }

bool haveDisplay() { return std::getenv("DISPLAY") != nullptr; }

std::unique_ptr<GameStage> GameStage::open(Output output, std::string& why) {
    if (!loadContent()) {
        why = "the content does not load";
        return nullptr;
    }
    if (output == Output::Window && !haveDisplay()) {
        why = "no display (run under xvfb-run)";
        return nullptr;
    }
    std::unique_ptr<GameStage> stage(new GameStage());
    SDL_Init(output == Output::Window ? SDL_INIT_VIDEO | SDL_INIT_EVENTS : 0);
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    TTF_Init();
    useAssetsFolder(sourceDir() + "/assets");
    const std::filesystem::path save = std::filesystem::temp_directory_path() / "velmora-bench-stage";
    std::filesystem::remove_all(save);
    std::filesystem::create_directories(save);
    stage->saveFolder_ = save.string();
    SettingsStore::configure(stage->saveFolder_);
    SettingsStore* store = SettingsStore::getInstance();
    store->setFromText("appFirstLaunch", "false");
    store->setFromText("unlockBlockNum", "5");
    AudioService::setInstance(std::make_unique<SilentAudio>());
    GLView::setDefaultFrameSize(Size(kFrameWidth, kFrameHeight));
    stage->window_ = output == Output::Window;
    if (stage->window_) {
        // Frames as fast as they can be made, as the baseline draws them.
        SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
        WindowSettings settings;
        settings.title = "bench";
        settings.frameWidth = kFrameWidth;
        settings.frameHeight = kFrameHeight;
        settings.scale = 1;  // the baseline's window: the frame pixel for pixel
        stage->backend_ = createWindowBackend(settings, GLContextAttrs());
        Texture::setDecodeAhead(true);
        Texture::setShrinkToDrawnSize(true);
        SpareTextures::instance().setBudget(kWindowSpareTextureBytes);
    } else {
        stage->backend_ = createHeadlessBackend(kFrameWidth, kFrameHeight);
        Texture::setDecodeAhead(false);
        Texture::setShrinkToDrawnSize(false);
        SpareTextures::instance().setBudget(0);
    }
    if (!stage->backend_) {
        why = "cannot open the output";
        return nullptr;
    }
    setPicturePixelFormat(stage->backend_->pictureFormat());
    Director* director = Director::getInstance();
    GLView* view = GLView::create("bench");
    director->setOpenGLView(view);
    view->setDesignResolutionSize(480, 320, ResolutionPolicy::NoBorder);
    director->setContentScaleFactor(GameApplication::contentScaleFactorFor(kFrameHeight));
    initialiseAds();
    Label::setFallbackFont(Fonts::ui);
    return stage;
}

GameStage::~GameStage() {
    Director::destroyInstance();
    AdService::setInstance(nullptr);
    AudioService::setInstance(nullptr);
    TextureCache::instance().clear();
    AutoreleasePool::instance().drain();
    Texture::releaseRendererTextures();
    backend_.reset();
    SettingsStore::destroyInstance();
    std::filesystem::remove_all(saveFolder_);
}

void GameStage::run(Scene* scene) {
    Director* director = Director::getInstance();
    if (director->getRunningScene())
        director->replaceScene(scene);
    else
        director->runWithScene(scene);
    // Past the first uploads: a player's first tap comes once the screen is whole.
    for (int i = 0; i < 3 || (last_.skipped > 0 && i < 120); ++i) frame();
}

double GameStage::frame() {
    Director* director = Director::getInstance();
    const auto whole = Clock::now();
    director->step(1.0f / 60);
    last_.update = secondsSince(whole) * 1000;
    resetFrameWork();
    requestRedraw();
    GLView* view = director->getOpenGLView();
    const auto start = Clock::now();
    Renderer renderer(backend_->renderer(), kFrameWidth, kFrameHeight, view->getScaleX(), view->getVisibleOrigin());
    renderer.setWaitForPictures(!window_);
    if (backend_->canSubmit()) renderer.setSubmit([this] { backend_->submit(); });
    director->render(renderer);
    last_.draw = secondsSince(start) * 1000;
    const auto presenting = Clock::now();
    backend_->present();
    SDL_RenderFlush(backend_->renderer());
    last_.present = secondsSince(presenting) * 1000;
    last_.work = frameWork();
    last_.skipped = renderer.skippedPictures();
    last_.fading = director->isInTransition();
    last_.screen = sceneName(director->getRunningScene());
    wholeFrame_ = secondsSince(whole);
    return secondsSince(start);
}

void GameStage::pressBack() {
    EventDispatcher* input = Director::getInstance()->getEventDispatcher();
    input->keyPressed(KeyCode::Escape);
    input->keyReleased(KeyCode::Escape);
}

void GameStage::tap(float x, float y) {
    EventDispatcher* input = Director::getInstance()->getEventDispatcher();
    input->touchBegan(0, layoutPoint(x, y));
    frame();
    input->touchEnded(0, layoutPoint(x, y));
}

void writeFrameLine(FILE* file, const FramePhases& p) {
    const engine::FrameWork& w = p.work;
    std::fprintf(file,
                 "%s%s update %.2f draw %.2f present %.2f ms | submit %.2f ms, %d pictures handed over in %.2f ms "
                 "(%d textures made, %.1f Mpx, %.2f ms in SDL), %d glyphs (%.2f ms), %d page updates (%.2f ms), "
                 "%d left out\n",
                 p.screen.c_str(), p.fading ? " fading" : "", p.update, p.draw, p.present, w.submitSeconds * 1000,
                 w.uploads, w.handOverSeconds * 1000, w.texturesMade, w.uploadedPixels / 1e6, w.uploadSeconds * 1000,
                 w.glyphs, w.glyphSeconds * 1000, w.pageUpdates, w.pageUpdateSeconds * 1000, p.skipped);
}

FrameTimes summarise(std::vector<double> seconds) {
    FrameTimes times;
    if (seconds.empty()) return times;
    std::sort(seconds.begin(), seconds.end());
    times.median = seconds[seconds.size() / 2] * 1000;
    times.p99 = seconds[std::min(seconds.size() - 1, seconds.size() * 99 / 100)] * 1000;
    times.max = seconds.back() * 1000;
    return times;
}

namespace {
// Runs a program, optionally catching its standard output.
ProcessRun spawn(const std::vector<std::string>& args, std::string* output) {
    ProcessRun run;
    std::vector<std::string> copy = args;
    std::vector<char*> argv;
    for (auto& a : copy) argv.push_back(a.data());
    argv.push_back(nullptr);
    int pipeFds[2] = {-1, -1};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (output && pipe(pipeFds) == 0) {
        posix_spawn_file_actions_adddup2(&actions, pipeFds[1], 1);
        posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    }
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    const auto start = Clock::now();
    pid_t pid = 0;
    const int failed = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (pipeFds[1] >= 0) close(pipeFds[1]);
    if (failed) {
        if (pipeFds[0] >= 0) close(pipeFds[0]);
        return run;
    }
    if (output && pipeFds[0] >= 0) {
        char buffer[4096];
        ssize_t n;
        while ((n = read(pipeFds[0], buffer, sizeof buffer)) > 0) output->append(buffer, static_cast<size_t>(n));
        close(pipeFds[0]);
    }
    // The program's own peak, read while it runs: the kernel's rusage would
    // count the memory of the process it was spawned from.
    int code = 0;
    while (waitpid(pid, &code, WNOHANG) == 0) {
        std::ifstream status("/proc/" + std::to_string(pid) + "/status");
        for (std::string line; std::getline(status, line);)
            if (line.rfind("VmHWM:", 0) == 0) run.peakMegabytes = std::atof(line.c_str() + 6) / 1024;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    run.seconds = secondsSince(start);
    run.status = WIFEXITED(code) ? WEXITSTATUS(code) : -1;
    return run;
}
}  // namespace

double baselineMilliseconds(Output output) {
    static std::map<Output, double> measured;
    auto found = measured.find(output);
    if (found != measured.end()) return found->second;
    std::vector<std::string> args = {BOARD_BASELINE, sourceDir() + "/assets/images", "300"};
    if (output == Output::Window) args.push_back("window");
    std::string printed;
    double us = 0;
    if (spawn(args, &printed).status == 0) {
        const size_t at = printed.find("median ");
        if (at != std::string::npos) us = std::atof(printed.c_str() + at + 7);
    }
    return measured[output] = us / 1000;
}

ProcessRun runGame(const std::vector<std::string>& args, bool window) {
    std::vector<std::string> full = {VELMORA_BINARY};
    if (!window) full.push_back("--headless");
    full.insert(full.end(), args.begin(), args.end());
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    return spawn(full, nullptr);
}

}  // namespace bench
