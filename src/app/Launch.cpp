/*
 * Takes the program from its command line to a running game, and hands control to the engine once
 * the start-up checks pass. Flags are parsed first, then the assets folder is found, the riddles
 * and story are loaded from the content folder beside it, and the asset manifest is checked. A
 * failure prints its message to stderr and ends with status 2 for a bad command line or 1 for
 * missing or faulty data.
 */
#include "app/Launch.h"

#include <iostream>
#include <memory>

#include "ads/AdNames.h"
#include "app/GameApplication.h"
#include "engine/base/Log.h"
#include "engine/platform/Options.h"
#include "engine/platform/Runner.h"
#include "engine/render/AssetManifest.h"
#include "riddles/RiddleContent.h"
#include "story/StoryText.h"

namespace {
// A function-local static is made on first use, so its construction doesn't depend on the order of
// other globals.
std::unique_ptr<GameApplication>& theApplication() {
    static std::unique_ptr<GameApplication> app;
    return app;
}
}  // namespace

int launchGame(int argc, char** argv) {
    engine::LaunchOptions options;
    options.programName = "velmora";
    options.title = "Velmora";
    options.installedDataDir = VELMORA_DATA_DIR;
    options.icon = "app_icon.png";
    options.adNames = {AdNames::footer, AdNames::inst, AdNames::rewarded};
    const std::vector<engine::ExtraFlag> extra = {
        {"--list-riddles", "print every riddle as one JSON object a line and exit"},
        {"--version", "print the version and exit"}};
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    switch (engine::parseOptions(args, extra, options, error)) {
        case engine::ParseOutcome::Help: std::cout << engine::usageText(options, extra); return 0;
        case engine::ParseOutcome::Error: std::cerr << "velmora: " << error << "\nTry 'velmora --help'.\n"; return 2;
        case engine::ParseOutcome::Run: break;
    }

    // Answered before the assets folder is looked for, so the version prints even when no data can
    // be found.
    for (const std::string& flag : options.extraFlags) {
        if (flag == "--version") {
            std::cout << "velmora " << VELMORA_VERSION << "\n";
            return 0;
        }
    }

    // The riddle tables and the story lines are complete before anything else starts.
    const std::string assets = engine::findAssetsFolder(options, error);
    if (assets.empty()) {
        std::cerr << "velmora: " << error << "\n";
        return 1;
    }
    const std::string content = assets + "/../content";
    if (!loadRiddleTables(content + "/riddles.txt", error) || !StoryText::load(content + "/story", error)) {
        std::cerr << "velmora: " << error << "\n";
        return 1;
    }
    // Has to wait for loadRiddleTables(), which fills what is printed here, but needs no asset
    // check.
    for (const std::string& flag : options.extraFlags) {
        if (flag == "--list-riddles") {
            std::cout << riddleTablesAsJsonLines();
            return 0;
        }
    }
    // So is every shipped asset, whole, before the first screen decodes one.
    engine::useAssetsFolder(assets);
    // With dumpSave set, the manifest check is skipped and a faulty asset doesn't stop the run.
    if (!options.dumpSave && !engine::checkAssets(assets + "/manifest.txt", error)) {
        std::cerr << "velmora: " << error << "\n";
        return 1;
    }

    theApplication().reset(new GameApplication());
    engine::logDebug("main", "GameApplication created");
    const int status = engine::runApplication(*theApplication(), options);
    // Destroys the application before returning, rather than during the clean-up of statics at
    // exit.
    theApplication().reset();
    return status;
}
