#pragma once

#include "engine/platform/Application.h"
#include "engine/platform/Options.h"

namespace engine {

// Runs the application with the given options until it quits: sets up the
// save folder, assets, trace, audio and the backend, calls the launch hooks,
// then runs the frame loop, feeding it window events or the script.
// Returns the process exit status.
int runApplication(Application& app, const LaunchOptions& options);

// The asset folder: `wanted` if given, else "assets" beside the program (or
// its parent folder), else "./assets".
std::string findAssetsFolder(const std::string& wanted);
// Search paths for an asset folder: pictures, audio, then the folder itself.
void useAssetsFolder(const std::string& folder);

}  // namespace engine
