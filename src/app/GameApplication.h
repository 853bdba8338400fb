#pragma once

#include "engine/platform/Application.h"

// The game's one application object.
class GameApplication : public engine::Application {
public:
    void initGLContextAttrs() override;
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;

    // The content scale factor for a device frame this many pixels tall.
    static float contentScaleFactorFor(float frameHeight);
};
