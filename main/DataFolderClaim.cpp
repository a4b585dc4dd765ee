#include "main/DataFolderClaim.h"

#include <cstdio>
#include <string>

#include "engine/core/DataDirLock.h"
#include "engine/core/FileRoots.h"
#include "engine/core/PlayerPrefs.h"
#include "main/ExitCodes.h"

namespace wreckcrew {

int RequireDataFolder() {
    if (!engine::FileRoots::ChosenPersistentDataPath().empty()) return kExitOk;
    std::fprintf(stderr,
                 "wreckcrew: no data folder: HOME is not set (set HOME or an absolute XDG_DATA_HOME, or pass "
                 "--data-dir DIR)\n");
    return kExitDataFolderUnusable;
}

int ClaimDataFolder() {
    if (int code = RequireDataFolder()) return code;
    std::string error;
    switch (engine::DataDirLock::Acquire(engine::FileRoots::ChosenPersistentDataPath(), error)) {
        case engine::DataDirLock::Result::Locked:
            break;
        case engine::DataDirLock::Result::HeldElsewhere:
            std::fprintf(stderr, "wreckcrew: %s\n", error.c_str());
            return kExitDataFolderInUse;
        case engine::DataDirLock::Result::Failed:
            std::fprintf(stderr, "wreckcrew: %s\n", error.c_str());
            return kExitDataFolderUnusable;
    }
    // The store logs its own line when it cannot be had.
    return engine::PlayerPrefs::StoreUsable() ? kExitOk : kExitDataFolderUnusable;
}

}  // namespace wreckcrew
