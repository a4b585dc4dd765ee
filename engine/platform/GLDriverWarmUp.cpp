#include "engine/platform/GLDriverWarmUp.h"

#include <dlfcn.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "engine/platform/LoadedLibraries.h"

namespace engine {
namespace {
// The folder Mesa loads its drivers from, as its own loader finds it: the first entry of
// LIBGL_DRIVERS_PATH, else the system's. Every Mesa has the software driver, and in a packaged Mesa it
// is one file with the hardware drivers, so loading it loads what any of them needs.
std::string SoftwareDriver() {
    std::string folder = WRECKCREW_GL_DRIVER_DIR;
    if (const char* path = std::getenv("LIBGL_DRIVERS_PATH"); path && *path) {
        folder = path;
        folder = folder.substr(0, folder.find(':'));
    }
    return folder + "/swrast_dri.so";
}

// With another vendor's GL installed (NVIDIA's), the window may not use Mesa at all, and its driver
// loaded in vain would cost the player tens of megabytes.
bool OnlyMesaInstalled() {
    for (const char* folder : {"/etc/glvnd/egl_vendor.d", "/usr/share/glvnd/egl_vendor.d"}) {
        std::error_code ec;
        for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
            if (it->path().filename().string().find("mesa") == std::string::npos) return false;
    }
    return true;
}

void Load() {
    const LoadedLibraries before = LoadedLibraries::Current();
    // The flags Mesa's loader and the window system use, so that their loads find the work done.
    // The handles are kept: the libraries stay for the process, as the window's GL library does.
    dlopen("libGL.so.1", RTLD_NOW | RTLD_LOCAL);
    if (OnlyMesaInstalled()) dlopen(SoftwareDriver().c_str(), RTLD_NOW | RTLD_GLOBAL);
    // What the loading touched once; the shader compiler maps back what it runs.
    LoadedLibraries::Current().ReleaseUnwrittenPagesSince(before);
}
}  // namespace

std::thread& GLDriverWarmUp::Worker() {
    static std::thread worker;
    return worker;
}

void GLDriverWarmUp::Start() {
    if (Worker().joinable()) return;
    try {
        Worker() = std::thread(Load);
    } catch (const std::system_error&) {
        // Without a thread the window loads the driver itself, as it always could.
    }
}

void GLDriverWarmUp::Finish() {
    if (Worker().joinable()) Worker().join();
}

}  // namespace engine
