#pragma once

#include "engine/platform/Application.h"
#include "engine/platform/AssetsFolder.h"
#include "engine/platform/Options.h"

namespace engine {

// Runs the application with the given options until it quits: sets up the
// save folder, assets, trace, audio and the backend, calls the launch hooks,
// then runs the frame loop, feeding it window events or the script.
// Returns the process exit status.
int runApplication(Application& app, const LaunchOptions& options);

}  // namespace engine
