/*
 * Adds the game's own setup to the bare engine: its content scale, simulated ads and a fallback
 * font. It also puts screens on stage and converts layout units to engine coordinates.
 */
#include "support/GameFixture.h"

#include "app/GameApplication.h"
#include "engine/ads/AdService.h"
#include "engine/ads/SimulatedAds.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"

using namespace engine;

void GameFixture::startGame(int frameWidth, int frameHeight) {
    start(frameWidth, frameHeight);
    // Replaces the scale that start() has just set.
    Director::getInstance()->setContentScaleFactor(
        GameApplication::contentScaleFactorFor(static_cast<float>(frameHeight)));
    auto ads = std::make_unique<SimulatedAds>();
    ads->defineUnit("footer", SimulatedAds::Kind::Banner);
    ads->defineUnit("inst", SimulatedAds::Kind::Interstitial);
    ads->defineUnit("rewarded", SimulatedAds::Kind::Video);
    AdService::setInstance(std::move(ads));
    Label::setFallbackFont("fonts/03SmartFontUI.otf");
}

Scene* GameFixture::show(Node* screen) {
    Scene* scene = Scene::create();
    scene->addChild(screen);
    Director* director = Director::getInstance();
    // A later screen is pushed on top, so the earlier scene stays on the director's stack.
    if (director->getRunningScene())
        director->pushScene(scene);
    else
        director->runWithScene(scene);
    frames(1);
    return scene;
}

// Takes y from the top. On the default frame, at(570, 50) gives x = 150 + 160.3 and y = 320 -
// 14.1.
Vec2 GameFixture::at(float x, float y) const {
    Director* director = Director::getInstance();
    const Size size = director->getVisibleSize();
    const float u = size.width / 640;
    return Vec2(director->getVisibleOrigin().x + x * u, size.height - y * u);
}
