#pragma once
// The desktop's answers to the device calls of PlatformBridge: country and language from the process
// locale (or --country), OS version from os-release, OS build from uname, the version code of the
// build, no advertising id and no screen cut-out.
#include <string>

namespace engine {

class PlatformBridge;

class DesktopBridgeHandlers {
public:
    static void Install(PlatformBridge& bridge);
    // The country the device reports instead of the locale's (--country); "" goes back to the locale.
    static void SetCountry(const std::string& countryCode);

    // "pt_BR.UTF-8" → "pt-BR"; "C", "POSIX" and "" → "en".
    static std::string LanguageTagOf(const std::string& locale);
    // The VERSION_ID of an os-release text, "" when absent.
    static std::string VersionIdOf(const std::string& osRelease);
};

}  // namespace engine
