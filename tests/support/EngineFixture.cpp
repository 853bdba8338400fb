/*
 * Builds and tears down a small engine around each test and drives it by hand. start() sets up the
 * shared services, then the director and its view; after that, time passes only through step()
 * calls of 1/60 s, and touches go straight to the event dispatcher. Since the services are
 * process-wide, stop() has to undo them before the next start.
 */
#include "support/EngineFixture.h"

#include <cstdlib>
#include <filesystem>

#include "engine/ads/AdService.h"
#include "engine/audio/AudioService.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/input/EventDispatcher.h"
#include "engine/platform/Runner.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/store/SettingsStore.h"

using namespace engine;

// mkdtemp replaces the six X in place, so it needs a writable buffer. On failure the result is an
// empty string.
std::string makeTempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "velmora-test-XXXXXX").string();
    char* made = mkdtemp(pattern.data());
    return made ? std::string(made) : std::string();
}

void EngineFixture::start(int frameWidth, int frameHeight) {
    Director::destroyInstance();
    useAssetsFolder(sourceDir() + "/assets");
    saveFolder_ = makeTempFolder();
    SettingsStore::configure(saveFolder_);
    AudioService::setInstance(std::make_unique<SilentAudio>());
    AdService::setInstance(nullptr);
    GLView::setDefaultFrameSize(Size(static_cast<float>(frameWidth), static_cast<float>(frameHeight)));
    Director* director = Director::getInstance();
    GLView* view = GLView::create("test");
    director->setOpenGLView(view);
    view->setDesignResolutionSize(480, 320, ResolutionPolicy::NoBorder);
    director->setContentScaleFactor(frameHeight > 768 ? 4.2666669f : frameHeight > 320 ? 2.1333334f : 1.0f);
}

void EngineFixture::stop() {
    AdService::setInstance(nullptr);
    Director::destroyInstance();
    AutoreleasePool::instance().drain();
    SettingsStore::destroyInstance();
    // The name is empty if no folder could be made, and then there is nothing to delete.
    if (!saveFolder_.empty()) std::filesystem::remove_all(saveFolder_);
}

void EngineFixture::frames(int count) {
    for (int i = 0; i < count; ++i) Director::getInstance()->step(1.0f / 60);
}

// Rounds to the nearest frame: 0.65 s gives 39. Plain truncation could lose a frame when the
// product falls just under a whole number.
void EngineFixture::advance(float seconds) { frames(static_cast<int>(seconds * 60 + 0.5f)); }

void EngineFixture::down(Vec2 at) { Director::getInstance()->getEventDispatcher()->touchBegan(0, at); }
void EngineFixture::move(Vec2 at) { Director::getInstance()->getEventDispatcher()->touchMoved(0, at); }
void EngineFixture::up(Vec2 at) { Director::getInstance()->getEventDispatcher()->touchEnded(0, at); }

void EngineFixture::tap(Vec2 at) {
    down(at);
    frames(1);
    up(at);
    frames(1);
}
