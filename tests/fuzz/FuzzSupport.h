/*
 * Scratch() makes one directory per process and registers it as the resource root; WriteScratch()
 * puts an input below it, for readers that open files themselves.
 */
#pragma once
// Shared by the fuzz targets: quiet logs, and a scratch resource root for readers that take files.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "engine/core/FileRoots.h"
#include "engine/core/Log.h"

namespace fuzz {

inline void Quiet() { engine::Log::SetPrintLevel(engine::LogLevel::None); }

inline const std::filesystem::path& Scratch() {
    // The static runs the lambda on the first call only; the process id keeps parallel jobs apart.
    static const std::filesystem::path dir = [] {
        auto d = std::filesystem::temp_directory_path() / ("wc_fuzz_" + std::to_string(::getpid()));
        std::filesystem::create_directories(d / "Scenes");
        std::filesystem::create_directories(d / "UI");
        engine::FileRoots::SetResourcePath(d);
        return d;
    }();
    return dir;
}

inline std::filesystem::path WriteScratch(const std::string& rel, const uint8_t* data, size_t size) {
    const std::filesystem::path file = Scratch() / rel;
    // The temporary stream closes with this statement, so the file is complete before a reader
    // opens it.
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    return file;
}

}  // namespace fuzz
