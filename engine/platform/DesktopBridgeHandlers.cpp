#include "engine/platform/DesktopBridgeHandlers.h"

#include <sys/utsname.h>

#include <cstdlib>
#include <fstream>
#include <mutex>
#include <sstream>

#include "engine/core/Application.h"
#include "engine/platform/PlatformBridge.h"

namespace engine {
namespace {

std::mutex g_countryLock;
std::string g_country;

std::string ProcessLocale() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* v = std::getenv(name);
        if (v && *v) return v;
    }
    return "";
}

std::string CountryOfTag(const std::string& tag) {
    auto dash = tag.find('-');
    return dash == std::string::npos ? "" : tag.substr(dash + 1);
}

std::string ReadFile(const char* path) {
    std::ifstream in(path);
    std::ostringstream os;
    os << in.rdbuf();
    return os.str();
}

}  // namespace

std::string DesktopBridgeHandlers::LanguageTagOf(const std::string& locale) {
    std::string base = locale.substr(0, locale.find_first_of(".@"));
    if (base.empty() || base == "C" || base == "POSIX") return "en";
    auto under = base.find('_');
    if (under == std::string::npos) return base;
    return base.substr(0, under) + "-" + base.substr(under + 1);
}

std::string DesktopBridgeHandlers::VersionIdOf(const std::string& osRelease) {
    std::istringstream in(osRelease);
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("VERSION_ID=", 0) != 0) continue;
        std::string v = line.substr(11);
        if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) v = v.substr(1, v.size() - 2);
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

    bridge.Register("java.util.Locale", "toLanguageTag", [](const Args&) -> Value { return LanguageTagOf(ProcessLocale()); });
    bridge.Register(locale, "countryCode", [](const Args&) -> Value {
        {
            std::lock_guard<std::mutex> g(g_countryLock);
            if (!g_country.empty()) return g_country;
        }
        return CountryOfTag(LanguageTagOf(ProcessLocale()));
    });
    bridge.Register(locale, "getOSVersion", [](const Args&) -> Value {
        std::string text = ReadFile("/etc/os-release");
        if (text.empty()) text = ReadFile("/usr/lib/os-release");
        return VersionIdOf(text);
    });
    bridge.Register(locale, "getOSBuild", [](const Args&) -> Value {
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
