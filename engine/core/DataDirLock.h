#pragma once
// An exclusive lock on the data folder for the life of the process, so that two instances never
// overwrite each other's progress. The locks are advisory flocks on the folder itself and on
// "<folder>/.lock"; the system drops them when the process ends, however it ends.
#include <filesystem>
#include <string>

namespace engine {

class DataDirLock {
public:
    enum class Result { Locked, HeldElsewhere, Failed };

    // Locks `folder` (created when missing). On HeldElsewhere or Failed, `error` is one line.
    static Result Acquire(const std::filesystem::path& folder, std::string& error);
    // Drops the lock this process holds, if any (tests; the end of the process drops it anyway).
    static void Release();
};

}  // namespace engine
