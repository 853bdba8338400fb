// One frame (update + render) of a busy made-up screen through the software
// renderer: the engine's own cost, without the game.
#include <SDL.h>
#include <SDL_ttf.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "engine/platform/FramePacer.h"
#include "engine/platform/Runner.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"

using namespace engine;

static void BM_FrameWith100LabelledButtons(benchmark::State& state) {
    SDL_Init(0);
    TTF_Init();
    useAssetsFolder(std::string(VELMORA_SOURCE_DIR) + "/assets");
    GLView::setDefaultFrameSize(Size(1080, 1920));
    Director* director = Director::getInstance();
    GLView* view = GLView::create("bench");
    director->setOpenGLView(view);
    view->setDesignResolutionSize(480, 320, ResolutionPolicy::NoBorder);
    director->setContentScaleFactor(4.2666669f);

    Scene* scene = Scene::create();
    const Size visible = director->getVisibleSize();
    const Vec2 origin = director->getVisibleOrigin();
    Sprite* background = Sprite::create("background_sister_room.jpg");
    background->setPosition(origin.x + visible.width / 2, visible.height / 2);
    background->setScale(visible.height / background->getContentSize().height);
    scene->addChild(background);
    const float u = visible.width / 640;
    for (int i = 0; i < 100; ++i) {
        Button* button = Button::create("memo.png", "memo.png");
        button->setScale(60 * u / button->getContentSize().width);
        button->setPosition(origin.x + (40 + (i % 10) * 60) * u, visible.height - (60 + (i / 10) * 100) * u);
        scene->addChild(button, 1);
        Label* label = Label::createWithTTF(std::to_string(i + 1), "fonts/RiiTN_R.otf", 30 * u);
        label->setPosition(button->getPosition());
        scene->addChild(label, 2);
    }
    director->runWithScene(scene);

    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1080, 1920, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
    Renderer renderer(sdl, 1080, 1920, view->getScaleX(), view->getVisibleOrigin());
    for (auto _ : state) {
        director->step(1.0f / 60);
        director->render(renderer);
        benchmark::DoNotOptimize(surface->pixels);
    }
    Director::destroyInstance();
    Texture::releaseRendererTextures();
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(surface);
}
BENCHMARK(BM_FrameWith100LabelledButtons)->Unit(benchmark::kMillisecond);

// The window's frame pacing with nothing to draw: frames a second.
static void BM_FramePacing(benchmark::State& state) {
    FramePacer pacer;
    const int frames = 180;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < frames; ++i) pacer.waitForNextFrame(1.0 / 60);
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(seconds / frames);
        state.counters["frames_per_second"] = frames / seconds;
    }
}
BENCHMARK(BM_FramePacing)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
