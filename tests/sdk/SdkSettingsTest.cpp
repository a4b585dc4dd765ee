/*
 * Checks how the settings file is read: well-formed values are taken over, a value of the wrong
 * kind or range is replaced and reported by its key, and a file that is absent or cannot be parsed
 * yields the defaults.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "sdk/SdkTestSupport.h"
#include "sdk/backend/SdkSettings.h"

using ThirdInnerSdk::SdkSettings;

namespace {

using SdkSettingsTest = sdktest::SdkTest;

TEST_F(SdkSettingsTest, FileValuesAreReadAndBadOnesReportedWithoutTheirValue) {
    std::ofstream(dir / "sdk_settings.json")
        << R"({"analytics_url": "http://127.0.0.1:9/c", "singular_key": 42,
        "singular_secret": "0123456789abcdef0123456789abcdef", "analytics_retry_seconds": -1})";
    SdkSettings s = SdkSettings::Load(SdkSettings::File());
    EXPECT_EQ(s.analytics_url, "http://127.0.0.1:9/c");
    EXPECT_EQ(s.singular_key, "");
    EXPECT_EQ(s.singular_secret, "0123456789abcdef0123456789abcdef");
    // The -1 from the file does not get through: the loaded value is 1.0.
    EXPECT_DOUBLE_EQ(s.analytics_retry_seconds, 1.0);
    EXPECT_EQ(LogCount("\"singular_key\" must be a string"), 1);
    EXPECT_EQ(LogCount("\"analytics_retry_seconds\""), 1);
    // The log listener fills logs under this same lock. LogCount takes it too, and std::mutex is
    // not recursive, so LogCount must not be called from here on.
    std::lock_guard<std::mutex> g(logLock);
    for (const auto& [level, text] : logs)
        EXPECT_EQ(text.find("0123456789abcdef"), std::string::npos) << text;
}

TEST_F(SdkSettingsTest, MissingOrMalformedFileGivesTheDefaults) {
    EXPECT_EQ(SdkSettings::Load(dir / "absent.json").analytics_url, "");
    std::ofstream(dir / "sdk_settings.json") << "{\"analytics_url\": ";
    SdkSettings s = SdkSettings::Load(SdkSettings::File());
    EXPECT_EQ(s.remote_config_url, "");
    EXPECT_EQ(LogCount("sdk_settings.json: not a JSON object", engine::LogLevel::Error), 1);
}

}  // namespace
