/*
 * Brings the game up in a fixed order: ads, fallback font, view, scaling, then the first scene.
 * The saved first-launch flag picks that scene: the opening story on a new store, the selection
 * screen afterwards. Going to the background stops the director's animation and returning starts
 * it again.
 */
#include "app/GameApplication.h"

#include <algorithm>

#include "ads/AdsSetup.h"
#include "data/OrrinDefaults.h"
#include "engine/scene/Director.h"
#include "engine/scene/GLView.h"
#include "engine/scene/Label.h"
#include "frame/Fonts.h"
#include "memo_board/SelectScene.h"
#include "story/chapters/StoryOpenScene.h"

using engine::Director;
using engine::GLView;
using engine::Size;

namespace {
const Size designResolutionSize(480, 320);
const Size smallResolutionSize(480, 320);
const Size mediumResolutionSize(1024, 768);
const Size largeResolutionSize(2048, 1536);
}  // namespace

void GameApplication::initGLContextAttrs() {
    engine::GLContextAttrs attrs;
    attrs.redBits = 8;
    attrs.greenBits = 8;
    attrs.blueBits = 8;
    attrs.alphaBits = 8;
    attrs.depthBits = 24;
    attrs.stencilBits = 8;
    setGLContextAttrs(attrs);
}

// Picks the tier by strict comparison, then the smaller of its height and width ratios to the 480
// by 320 design. A frame 1080 tall gives min(4.8, 4.27), so 4.27; 700 gives min(2.4, 2.13), so
// 2.13; 320 or less gives 1. Exactly 768 still uses the medium tier.
float GameApplication::contentScaleFactorFor(float frameHeight) {
    if (frameHeight > mediumResolutionSize.height)
        return std::min(largeResolutionSize.height / designResolutionSize.height,
                        largeResolutionSize.width / designResolutionSize.width);
    if (frameHeight > smallResolutionSize.height)
        return std::min(mediumResolutionSize.height / designResolutionSize.height,
                        mediumResolutionSize.width / designResolutionSize.width);
    return std::min(smallResolutionSize.height / designResolutionSize.height,
                    smallResolutionSize.width / designResolutionSize.width);
}

bool GameApplication::applicationDidFinishLaunching() {
    initialiseAds();
    // The interface font has the arrows and circled digits the others lack.
    engine::Label::setFallbackFont(Fonts::ui);

    Director* director = Director::getInstance();
    GLView* view = director->getOpenGLView();
    // A view that the director already has is kept.
    if (!view) {
        view = GLView::create("Velmora");
        director->setOpenGLView(view);
    }
    director->setDisplayStats(false);
    director->setAnimationInterval(1.0f / 60);
    view->setDesignResolutionSize(designResolutionSize.width, designResolutionSize.height,
                                  engine::ResolutionPolicy::NoBorder);
    director->setContentScaleFactor(contentScaleFactorFor(view->getFrameSize().height));

    OrrinDefaults& defaults = OrrinDefaults::getInstance();
    engine::Scene* scene = nullptr;
    // This check also clears the flag, so initAppData() gets no second chance on a later launch:
    // it has to run in this branch.
    if (defaults.checkAppFirstLaunch()) {
        defaults.initAppData();
        scene = StoryOpenScene::createScene();
    } else {
        scene = SelectScene::createScene();
    }
    if (!scene) return false;
    director->runWithScene(scene);
    return true;
}

void GameApplication::applicationDidEnterBackground() { Director::getInstance()->stopAnimation(); }

void GameApplication::applicationWillEnterForeground() { Director::getInstance()->startAnimation(); }
