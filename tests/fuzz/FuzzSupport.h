#pragma once
// Shared by the fuzz targets: quiet logs, and a scratch resource root for readers that take files.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/FileRoots.h"
#include "engine/core/Log.h"

namespace fuzz {

inline void Quiet() {
    engine::Log::SetPrintLevel(engine::LogLevel::None);
}

// In memory when the machine has a tmpfs: on a disk, rewriting a file per input waits on the device and
// caps a target at a few hundred inputs a second.
inline std::filesystem::path ScratchParent() {
    std::error_code ec;
    if (std::filesystem::is_directory("/dev/shm", ec)) return "/dev/shm";
    return std::filesystem::temp_directory_path();
}

inline void RemoveScratch();

inline const std::filesystem::path& Scratch() {
    static const std::filesystem::path dir = [] {
        auto d = ScratchParent() / ("wc_fuzz_" + std::to_string(::getpid()));
        std::filesystem::create_directories(d);
        engine::FileRoots::SetResourcePath(d);
        return d;
    }();
    // Registered after `dir` exists, so it runs before `dir` is destroyed.
    static const bool removedAtExit = std::atexit(RemoveScratch) == 0;
    (void)removedAtExit;
    return dir;
}

inline void RemoveScratch() {
    std::error_code ignored;
    std::filesystem::remove_all(Scratch(), ignored);
}

inline std::filesystem::path WriteScratch(const std::string& rel, const uint8_t* data, size_t size) {
    const std::filesystem::path file = Scratch() / rel;
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    return file;
}

}  // namespace fuzz
