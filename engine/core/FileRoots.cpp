/*
 * Keeps the process's folder paths in one lazily built set that the static functions read and
 * override. Resource and streaming paths are worked out when the set is first touched, whereas the
 * data folder is settled and created only when PersistentDataPath is called.
 */
#include "engine/core/FileRoots.h"

#include <cstdlib>
#include <system_error>

#include "engine/core/Log.h"

namespace engine {
namespace {
struct Roots {
    std::filesystem::path resources = FileRoots::FindResourcePath();
    // Built from the member above, so the declaration order of these two matters.
    std::filesystem::path streaming = resources / "StreamingAssets";
    std::filesystem::path data;
    bool dataReady = false;
};
Roots& R() {
    static Roots r;
    return r;
}
}  // namespace

const std::filesystem::path& FileRoots::ResourcePath() {
    return R().resources;
}
void FileRoots::SetResourcePath(std::filesystem::path p) {
    R().resources = std::move(p);
}
const std::filesystem::path& FileRoots::StreamingAssetsPath() {
    return R().streaming;
}
std::filesystem::path FileRoots::FindResourcePath() {
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    // When the link cannot be read, the current directory stands in for the executable's folder.
    const std::filesystem::path dir = ec ? std::filesystem::current_path(ec) : exe.parent_path();
    // Next to the executable (a build folder links the source tree's there), else where the install puts
    // them. Neither: the first, whose missing files the loaders then name.
    const std::filesystem::path beside = dir / "assets";
    // Normalised as text, without touching the disk: /usr/bin with "../share/wreckcrew" gives
    // /usr/share/wreckcrew.
    const std::filesystem::path installed = (dir / WRECKCREW_INSTALLED_ASSETS).lexically_normal();
    // A folder counts only if it holds "Configs"; when both do, the one beside the executable
    // wins.
    for (const std::filesystem::path& p : {beside, installed})
        if (std::filesystem::is_directory(p / "Configs", ec)) return p;
    return beside;
}

void FileRoots::SetStreamingAssetsPath(std::filesystem::path p) {
    R().streaming = std::move(p);
}

std::filesystem::path FileRoots::DefaultPersistentDataPath() {
    // A relative XDG_DATA_HOME is invalid and ignored; a shared temporary folder is no stand-in for HOME.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && std::filesystem::path(xdg).is_absolute())
        return std::filesystem::path(xdg) / "wreckcrew";
    // An empty HOME is treated like a missing one.
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "wreckcrew";
    return {};
}

std::filesystem::path FileRoots::ChosenPersistentDataPath() {
    return R().data.empty() ? DefaultPersistentDataPath() : R().data;
}

const std::filesystem::path& FileRoots::PersistentDataPath() {
    Roots& r = R();
    if (!r.dataReady) {
        if (r.data.empty()) r.data = DefaultPersistentDataPath();
        // Still empty means no usable default; dataReady stays false, so the next call looks
        // again.
        if (r.data.empty()) {
            Log::Error("no data folder: HOME is not set");
            return r.data;
        }
        std::error_code ec;
        std::filesystem::create_directories(r.data, ec);
        if (ec) Log::Error("cannot create data folder ", r.data.string(), ": ", ec.message());
        // Set even when creation failed: the path is still returned, and the error is not logged
        // on every call.
        r.dataReady = true;
    }
    return r.data;
}

void FileRoots::SetPersistentDataPath(std::filesystem::path p) {
    R().data = std::move(p);
    // Makes the next PersistentDataPath call create the new folder; an empty path brings back the
    // default.
    R().dataReady = false;
}

// Building a new Roots runs the resource search again and drops every override.
void FileRoots::Reset() {
    R() = Roots{};
}

}  // namespace engine
