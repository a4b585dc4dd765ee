/*
 * Runs one preferences verb against the stored entries and turns the outcome into the process exit
 * code. The data folder is claimed before the store is touched, and a non-zero claim code ends the
 * command at once.
 */
#include "main/PrefsCommand.h"

#include <cstdio>

#include "engine/core/PlayerPrefs.h"
#include "main/DataFolderClaim.h"
#include "main/ExitCodes.h"

namespace wreckcrew {

int RunPrefsCommand(const Options& o) {
    using engine::PlayerPrefs;
    if (int code = ClaimDataFolder()) return code;
    if (o.prefsVerb == "list") {
        for (const auto& e : PlayerPrefs::Entries()) {
            const char* type = e.type == PlayerPrefs::Type::Int ? "int" : e.type == PlayerPrefs::Type::Float ? "float" : "string";
            std::printf("%s\t%s\t%s\n", e.key.c_str(), type, e.value.c_str());
        }
        return 0;
    }
    if (o.prefsVerb == "get") {
        // Keys are compared exactly, and a miss reports to standard error so that standard output
        // carries only values.
        for (const auto& e : PlayerPrefs::Entries()) {
            if (e.key == o.prefsKey) {
                std::printf("%s\n", e.value.c_str());
                return 0;
            }
        }
        std::fprintf(stderr, "no such key: %s\n", o.prefsKey.c_str());
        return kExitNoSuchKey;
    }
    // Every verb other than list and get arrives here, so a new verb needs its own branch above.
    PlayerPrefs::DeleteAll();
    // The store logs its own line when the write fails.
    if (!PlayerPrefs::Save()) return kExitDataFolderUnusable;
    std::printf("preferences cleared\n");
    return 0;
}

}  // namespace wreckcrew
