#include "app/Launch.h"

#include <sys/stat.h>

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
std::unique_ptr<GameApplication>& theApplication() {
    static std::unique_ptr<GameApplication> app;
    return app;
}

bool isFolder(const std::string& path) {
    struct stat info;
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}
}  // namespace

int launchGame(int argc, char** argv) {
    engine::LaunchOptions options;
    options.programName = "velmora";
    options.title = "Velmora";
    options.adNames = {AdNames::footer, AdNames::inst, AdNames::rewarded};
    const std::vector<engine::ExtraFlag> extra = {
        {"--list-riddles", "print every riddle as one JSON object a line and exit"}};
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    switch (engine::parseOptions(args, extra, options, error)) {
        case engine::ParseOutcome::Help: std::cout << engine::usageText(options, extra); return 0;
        case engine::ParseOutcome::Error: std::cerr << "velmora: " << error << "\nTry 'velmora --help'.\n"; return 2;
        case engine::ParseOutcome::Run: break;
    }

    const std::string assets = engine::findAssetsFolder(options.assetsDir);
    if (!isFolder(assets)) {
        std::cerr << "velmora: no asset folder at " << assets << " (use --assets DIR)\n";
        return 1;
    }
    // The riddle tables and the story lines are complete before anything else starts.
    const std::string content = assets + "/../content";
    if (!loadRiddleTables(content + "/riddles.txt", error) || !StoryText::load(content + "/story", error)) {
        std::cerr << "velmora: " << error << "\n";
        return 1;
    }
    for (const std::string& flag : options.extraFlags) {
        if (flag == "--list-riddles") {
            std::cout << riddleTablesAsJsonLines();
            return 0;
        }
    }
    // So is every shipped asset, whole, before the first screen decodes one.
    engine::useAssetsFolder(assets);
    if (!options.dumpSave && !engine::checkAssets(assets + "/manifest.txt", error)) {
        std::cerr << "velmora: " << error << "\n";
        return 1;
    }

    theApplication().reset(new GameApplication());
    engine::logDebug("main", "GameApplication created");
    const int status = engine::runApplication(*theApplication(), options);
    theApplication().reset();
    return status;
}
