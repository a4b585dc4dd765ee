/*
 * Finds the video library on disk, loads it once with dlopen and passes decode calls to it through
 * a function pointer. The constructor walks the candidate paths and ends with either decode_ or
 * error_ set; neither changes afterwards, so threads can read the one instance without a lock.
 * Decode turns a failed load into an ordinary failed outcome.
 */
#include "engine/video/VideoModule.h"

#include <dlfcn.h>

#include <filesystem>
#include <system_error>
#include <vector>

namespace engine {
namespace {

#if WRECKCREW_VIDEO
// Beside the executable (a build folder), else where the install puts it, relative to the executable
// so that a moved install still finds it.
std::vector<std::filesystem::path> ModuleCandidates() {
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) return {};
    const std::filesystem::path dir = exe.parent_path();
    const char* name = "libwreckcrew-video.so";
    return {dir / name, (dir / WRECKCREW_VIDEO_MODULE_DIR / name).lexically_normal()};
}
#endif

}  // namespace

const VideoModule& VideoModule::Get() {
    // A function-local static is built once even when several threads arrive together; the others
    // wait until the load has finished.
    static const VideoModule module;
    return module;
}

VideoModule::VideoModule() {
#if WRECKCREW_VIDEO
    std::string tried;
    for (const std::filesystem::path& path : ModuleCandidates()) {
        std::error_code ec;
        // Only a path without a regular file moves on to the next candidate. A file that is there
        // but does not load or match ends the search, so the error names the real cause.
        if (!std::filesystem::is_regular_file(path, ec)) {
            tried += (tried.empty() ? "" : ", ") + path.string();
            continue;
        }
        void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!handle) {
            const char* why = dlerror();
            error_ = "video is unavailable: " + std::string(why ? why : path.string());
            return;
        }
        // Kept loaded to the process's end: decoders on other threads may still be inside it.
        auto* version = reinterpret_cast<int (*)()>(dlsym(handle, "wreckcrew_video_interface"));
        auto* decode = reinterpret_cast<DecodeFn>(dlsym(handle, "wreckcrew_video_decode"));
        // The casts above cannot check a signature, so the interface number must match before
        // decode is kept.
        if (!version || !decode || version() != kVideoModuleInterface) {
            error_ = "video is unavailable: " + path.string() + " is not this game's video module";
            return;
        }
        decode_ = decode;
        return;
    }
    error_ = "video is unavailable: no video module (looked for " + tried + ")";
#else
    error_ = "video is unavailable: this build has no video support";
#endif
}

void VideoModule::Decode(const std::string& url, bool loop, VideoFrameSink& sink,
                         VideoClipOutcome& outcome) const {
    if (!decode_) {
        outcome = {VideoClipOutcome::Kind::Failed, error_};
        return;
    }
    decode_(url.c_str(), loop, &sink, &outcome);
}

}  // namespace engine
