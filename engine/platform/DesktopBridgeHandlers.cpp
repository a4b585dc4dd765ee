/*
 * Answers bridge calls with lambdas registered under a class name and a method name. Each ignores
 * its arguments and works out its answer when it is called, not when Install runs. The country is
 * the one piece of shared state: SetCountry writes it and the countryCode handler reads it, so it
 * may be set before or after Install and the next call sees the change.
 */
#include "engine/platform/DesktopBridgeHandlers.h"

#include <sys/utsname.h>

#include <fstream>
#include <mutex>
#include <sstream>

#include "engine/core/Application.h"
#include "engine/platform/DeviceLocale.h"
#include "engine/platform/PlatformBridge.h"

namespace engine {
namespace {

// Guards g_country, so that SetCountry and the countryCode handler may run on different threads.
std::mutex g_countryLock;
std::string g_country;

// A file that cannot be opened gives an empty string and no error; getOSVersion relies on that to
// try its second path.
std::string ReadFile(const char* path) {
    std::ifstream in(path);
    std::ostringstream os;
    os << in.rdbuf();
    return os.str();
}

}  // namespace

std::string DesktopBridgeHandlers::VersionIdOf(const std::string& osRelease) {
    std::istringstream in(osRelease);
    for (std::string line; std::getline(in, line);) {
        // Searching backwards from position 0 can match only at the line's start, so a longer key
        // that ends in VERSION_ID= is passed over.
        if (line.rfind("VERSION_ID=", 0) != 0) continue;
        std::string v = line.substr(11);
        // Quotes go only as a matching pair: "22.04" in quotes becomes 22.04. The size test keeps
        // a lone quote from counting as both ends.
        if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
            v = v.substr(1, v.size() - 2);
        return v;
    }
    return "";
}

void DesktopBridgeHandlers::SetCountry(const std::string& countryCode) {
    std::lock_guard<std::mutex> g(g_countryLock);
    g_country = countryCode;
}

void DesktopBridgeHandlers::Install(PlatformBridge& bridge) {
    using Args = PlatformBridge::Args;
    using Value = PlatformBridge::Value;
    const std::string locale = "cn.zefnook.LocaleHelper";
    const std::string screen = "cn.zefnook.ScreenAdaptUtil";

    bridge.Register(locale, "countryCode", [](const Args&) -> Value {
        {
            std::lock_guard<std::mutex> g(g_countryLock);
            // The result is copied while the lock is still held. An empty override falls through
            // to the locale's region.
            if (!g_country.empty()) return g_country;
        }
        return DeviceLocale::Region(DeviceLocale::LocaleName());
    });
    bridge.Register(locale, "getOSVersion", [](const Args&) -> Value {
        std::string text = ReadFile("/etc/os-release");
        if (text.empty()) text = ReadFile("/usr/lib/os-release");
        return VersionIdOf(text);
    });
    bridge.Register(locale, "getOSBuild", [](const Args&) -> Value {
        // Here the build is the kernel's release string; a failed uname gives an empty one.
        utsname u{};
        if (uname(&u) != 0) return std::string();
        return std::string(u.release);
    });
    bridge.Register("android.content.pm.PackageInfo", "versionCode",
                    [](const Args&) -> Value { return static_cast<int64_t>(Application::versionCode()); });
    // A desktop reaches the network through its local network.
    bridge.Register("android.net.ConnectivityManager", "activeNetworkType",
                    [](const Args&) -> Value { return int64_t{2}; });
    bridge.Register("android.os.Build", "MODEL", [](const Args&) -> Value { return std::string("n/a"); });
    bridge.Register("com.google.android.gms.ads.identifier.AdvertisingIdClient", "getId",
                    [](const Args&) -> Value { return std::string(); });
    for (const char* q : {"hasNotchInScreenAtDefault", "hasNotchInScreenAtHuawei", "hasNotchInScreenAtVivo",
                          "hasNotchInScreenAtOppo", "hasNotchInScreenAtXiaomi"})
        bridge.Register(screen, q, [](const Args&) -> Value { return false; });
    bridge.Register(screen, "SetNotchFullScreen", [](const Args&) -> Value { return {}; });
}

}  // namespace engine
