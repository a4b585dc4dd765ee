#pragma once
// The desktop's answers to the device calls of PlatformBridge: the country from the desktop locale's
// region (or --country), OS version from os-release, OS build from uname, the version code of the
// build, the local network as the connection, no advertising id and no screen cut-out.
#include <string>

namespace engine {

class PlatformBridge;

class DesktopBridgeHandlers {
public:
    static void Install(PlatformBridge& bridge);
    // The country the device reports instead of the locale's (--country); "" goes back to the locale.
    static void SetCountry(const std::string& countryCode);

    // The VERSION_ID of an os-release text, "" when absent.
    static std::string VersionIdOf(const std::string& osRelease);
};

}  // namespace engine
