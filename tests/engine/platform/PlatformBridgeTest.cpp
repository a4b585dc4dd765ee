/*
 * Checks the calls that game code makes by class and method name, and the desktop's answers to
 * them. The first test registers its own handlers on the shared bridge and shows when the caller's
 * fallback is returned; the second asks the desktop's handlers. The last one tests the parsing of
 * regions and of the OS release text directly.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <stdexcept>

#include "engine/platform/DesktopBridgeHandlers.h"
#include "engine/platform/DeviceLocale.h"
#include "engine/platform/PlatformBridge.h"

using engine::DesktopBridgeHandlers;
using engine::PlatformBridge;

namespace {

TEST(PlatformBridge, MissingThrowingOrWronglyTypedHandlersAnswerTheCallersFallback) {
    // The bridge is one object for the whole process, so handlers added here outlive the test; the
    // made-up class name keeps them apart from the real ones.
    auto& bridge = PlatformBridge::inst();
    bridge.Register("t.C", "throws", [](const PlatformBridge::Args&) -> PlatformBridge::Value {
        throw std::runtime_error("x");
    });
    bridge.Register("t.C", "text",
                    [](const PlatformBridge::Args&) -> PlatformBridge::Value { return std::string("hi"); });
    // 2 to the power of 40 needs more than 32 bits, so it can be read as int64_t but not as int.
    bridge.Register("t.C", "big",
                    [](const PlatformBridge::Args&) -> PlatformBridge::Value { return int64_t{1} << 40; });
    bridge.Register("t.C", "echo",
                    [](const PlatformBridge::Args& a) -> PlatformBridge::Value { return a.at(0); });
    EXPECT_EQ(bridge.CallStatic<int>("t.C", "missing", 89), 89);
    EXPECT_EQ(bridge.CallStatic<bool>("t.C", "throws", false), false);
    EXPECT_EQ(bridge.CallStatic<int>("t.C", "text", 7), 7);
    EXPECT_EQ(bridge.CallStatic<int>("t.C", "big", 0), 0);  // does not fit an int
    EXPECT_EQ(bridge.CallStatic<int64_t>("t.C", "big", int64_t{0}), int64_t{1} << 40);
    EXPECT_EQ(bridge.CallStatic<std::string>("t.C", "text", ""), "hi");
    EXPECT_EQ(bridge.CallStatic<std::string>("t.C", "echo", "", {std::string("arg")}), "arg");
    // The result tells whether a handler was found and finished without throwing.
    EXPECT_FALSE(bridge.CallStaticVoid("t.C", "missing"));
    EXPECT_FALSE(bridge.CallStaticVoid("t.C", "throws"));
    EXPECT_TRUE(bridge.CallStaticVoid("cn.zefnook.ScreenAdaptUtil", "SetNotchFullScreen"));
}

TEST(PlatformBridge, DesktopAnswersCountryFromTheCommandLineOverTheLocale) {
    // LANGUAGE ranks above the other locale variables, so the machine's own settings cannot change
    // the answer.
    setenv("LANGUAGE", "pt_BR.UTF-8", 1);
    EXPECT_EQ(PlatformBridge::inst().CallStatic<std::string>("cn.zefnook.LocaleHelper", "countryCode", ""),
              "BR");
    DesktopBridgeHandlers::SetCountry("NZ");
    EXPECT_EQ(PlatformBridge::inst().CallStatic<std::string>("cn.zefnook.LocaleHelper", "countryCode", ""),
              "NZ");
    // The override is static and would otherwise stay in force for later tests.
    DesktopBridgeHandlers::SetCountry("");
    // The fallback is the opposite of the expected answer, so false can only come from a handler;
    // "x" does the same below.
    EXPECT_FALSE(PlatformBridge::inst().CallStatic<bool>("cn.zefnook.ScreenAdaptUtil",
                                                         "hasNotchInScreenAtDefault", true));
    EXPECT_EQ(PlatformBridge::inst().CallStatic<std::string>(
                  "com.google.android.gms.ads.identifier.AdvertisingIdClient", "getId", "x"),
              "");
}

TEST(PlatformBridge, LocaleAndOsReleaseParsing) {
    struct Case {
        const char* locale;
        const char* region;
    };
    // A script between language and region is passed over (zh-Hant-HK gives HK), and a numeric
    // area such as 419 is not taken as a country.
    for (const Case& c : {Case{"pt_BR.UTF-8", "BR"}, Case{"de_DE@euro", "DE"}, Case{"zh-Hant-HK", "HK"},
                          Case{"es-419", ""}, Case{"fr", ""}, Case{"", ""}})
        EXPECT_EQ(engine::DeviceLocale::Region(c.locale), c.region) << c.locale;
    EXPECT_EQ(DesktopBridgeHandlers::VersionIdOf("NAME=\"Debian GNU/Linux\"\nVERSION_ID=\"12\"\n"), "12");
    EXPECT_EQ(DesktopBridgeHandlers::VersionIdOf("VERSION_ID=22.04\n"), "22.04");
    EXPECT_EQ(DesktopBridgeHandlers::VersionIdOf("NAME=Arch\n"), "");
}

}  // namespace
