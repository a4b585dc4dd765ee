// wreckcrew: the game's executable.
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "engine/core/FileRoots.h"
#include "main/CommandLine.h"
#include "main/ExitCodes.h"
#include "main/GameApp.h"
#include "main/HelpText.h"
#include "main/SignalShutdown.h"

// Parses the arguments, answers the help, version and man page requests, then points the file
// roots at the chosen folders and hands over to a subcommand or to GameApp. The roots have to be
// set before that hand-over, because code behind it reads them: the replay command, for one,
// hashes ResourcePath().
int main(int argc, char** argv) {
    // First of all: a signal before this would kill the process in the middle of creating its store.
    wreckcrew::SignalShutdown::Install();
    std::vector<std::string> args(argv + 1, argv + argc);
    wreckcrew::Options options;
    std::string error;
    if (!wreckcrew::ParseCommandLine(args, options, error)) {
        std::fprintf(stderr, "wreckcrew: %s (see wreckcrew --help)\n", error.c_str());
        return wreckcrew::kExitUsage;
    }
    // With several of these given, help wins over version and version over the man page.
    if (options.help || options.version || options.manPage) {
        const std::string text = options.help      ? wreckcrew::HelpText()
                                 : options.version ? wreckcrew::VersionText()
                                                   : wreckcrew::ManPage();
        std::fputs(text.c_str(), stdout);
        // stdout is buffered, so a full disk may only show at the flush; ferror also catches a
        // write that failed earlier.
        return std::fflush(stdout) == 0 && !std::ferror(stdout) ? wreckcrew::kExitOk : wreckcrew::kExitReport;
    }
    if (!options.assets.empty()) {
        std::error_code ec;
        // The error_code overload returns false for a missing path instead of throwing.
        if (!std::filesystem::is_directory(options.assets, ec)) {
            std::fprintf(stderr, "wreckcrew: --assets %s is not a folder (see wreckcrew --help)\n",
                         options.assets.c_str());
            return wreckcrew::kExitUsage;
        }
        engine::FileRoots::SetResourcePath(options.assets);
        engine::FileRoots::SetStreamingAssetsPath(std::filesystem::path(options.assets) / "StreamingAssets");
    }
    if (!options.dataDir.empty()) engine::FileRoots::SetPersistentDataPath(options.dataDir);
    if (auto run = wreckcrew::FindCommand(options.command).run) {
        wreckcrew::SignalShutdown::Restore();
        return run(options);
    }
    wreckcrew::GameApp app(options);
    return app.Run();
}
