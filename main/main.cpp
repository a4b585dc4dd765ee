// wreckcrew: the game's executable.
#include <cstdio>
#include <string>
#include <vector>

#include "main/CommandLine.h"
#include "main/EventsCommand.h"
#include "main/GameApp.h"
#include "main/PrefsCommand.h"
#include "engine/core/FileRoots.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
        std::fputs(wreckcrew::Usage(), stdout);
        return 0;
    }
    wreckcrew::Options options;
    std::string error;
    if (!wreckcrew::ParseCommandLine(args, options, error)) {
        std::fprintf(stderr, "wreckcrew: %s (see wreckcrew --help)\n", error.c_str());
        return 2;
    }
    if (!options.dataDir.empty()) engine::FileRoots::SetPersistentDataPath(options.dataDir);
    if (options.prefsCommand) return wreckcrew::RunPrefsCommand(options);
    if (options.eventsCommand) return wreckcrew::RunEventsCommand(options);
    wreckcrew::GameApp app(options);
    return app.Run();
}
