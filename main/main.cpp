// wreckcrew: the game's executable.
#include <cstdio>
#include <filesystem>
#include <system_error>
#include <string>
#include <vector>

#include "main/CommandLine.h"
#include "main/ExitCodes.h"
#include "main/EventsCommand.h"
#include "main/GameApp.h"
#include "main/PrefsCommand.h"
#include "main/SignalShutdown.h"
#include "engine/core/FileRoots.h"

int main(int argc, char** argv) {
    // First of all: a signal before this would kill the process in the middle of creating its store.
    wreckcrew::SignalShutdown::Install();
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
        std::fputs(wreckcrew::Usage(), stdout);
        return 0;
    }
    wreckcrew::Options options;
    std::string error;
    if (!wreckcrew::ParseCommandLine(args, options, error)) {
        std::fprintf(stderr, "wreckcrew: %s (see wreckcrew --help)\n", error.c_str());
        return wreckcrew::kExitUsage;
    }
    if (!options.assets.empty()) {
        std::error_code ec;
        if (!std::filesystem::is_directory(options.assets, ec)) {
            std::fprintf(stderr, "wreckcrew: --assets %s is not a folder (see wreckcrew --help)\n", options.assets.c_str());
            return wreckcrew::kExitUsage;
        }
        engine::FileRoots::SetResourcePath(options.assets);
        engine::FileRoots::SetStreamingAssetsPath(std::filesystem::path(options.assets) / "StreamingAssets");
    }
    if (!options.dataDir.empty()) engine::FileRoots::SetPersistentDataPath(options.dataDir);
    if (options.prefsCommand || options.eventsCommand) wreckcrew::SignalShutdown::Restore();
    if (options.prefsCommand) return wreckcrew::RunPrefsCommand(options);
    if (options.eventsCommand) return wreckcrew::RunEventsCommand(options);
    wreckcrew::GameApp app(options);
    return app.Run();
}
