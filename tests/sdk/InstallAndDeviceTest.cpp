/*
 * Checks what the SDK layer learns about an install and its device: first-launch data, country,
 * screen cut-out, ignored events and the install referrer. The tests put answers into
 * PlatformBridge, PlayerPrefs or the environment, call the singleton managers and compare the
 * getters, stored keys and log. An answer has to be in place before the call that asks for it. The
 * referrer tests send an event through ThirdEvent instead and drain the queue before they look at
 * what the recorders caught.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <stdexcept>

#include "engine/core/PlayerPrefs.h"
#include "engine/platform/PlatformBridge.h"
#include "sdk/SdkTestSupport.h"
#include "sdk/ThirdSDK.h"
#include "sdk/inner/CommonManager.h"
#include "sdk/inner/FirebaseSDK.h"
#include "sdk/inner/InternalSdkManager.h"

using engine::PlatformBridge;
using engine::PlayerPrefs;
using ThirdInnerSdk::CommonManager;
using ThirdInnerSdk::InternalSdkManager;
using namespace ThirdSdk;

namespace {

using InstallTest = sdktest::SdkTest;

TEST_F(InstallTest, FirstLaunchWritesTheInstallDataAndTheNextLaunchReadsIt) {
    // Registered ahead of Init, since Init is what stores the country.
    PlatformBridge::inst().Register("cn.zefnook.LocaleHelper", "countryCode",
                                    [](auto&) -> PlatformBridge::Value { return std::string("FR"); });
    CommonManager::inst().Init();
    EXPECT_TRUE(CommonManager::inst().is1stInstall());
    const std::string utc = PlayerPrefs::GetString("zefnook_installation_utc");
    EXPECT_EQ(utc, std::to_string(CommonManager::inst().utcInstallTime()));
    EXPECT_EQ(PlayerPrefs::GetString("zefnook_installation_country"), "FR");

    PlayerPrefs::SetString("zefnook_installation_utc", "1700000000");  // the install of an earlier run
    // The country now differs from the stored one, so an answer of FR below can only come from the
    // first launch's data.
    PlatformBridge::inst().Register("cn.zefnook.LocaleHelper", "countryCode",
                                    [](auto&) -> PlatformBridge::Value { return std::string("DE"); });
    // A second Init on the same singleton plays the next launch; it has to replace the flag and
    // the time that the first Init left in memory.
    CommonManager::inst().Init();
    EXPECT_FALSE(CommonManager::inst().is1stInstall());
    EXPECT_EQ(CommonManager::inst().utcInstallTime(), 1700000000u);
    EXPECT_EQ(CommonManager::inst().installCountry(), "FR");
}

// The key is present here but does not parse, which counts as a first install: the bad text is
// overwritten with the new time, so the next launch reads a number again.
TEST_F(InstallTest, AnInstallTimeThatIsNoNumberStartsAgainWithAWarning) {
    PlayerPrefs::SetString("zefnook_installation_utc", "yesterday");
    CommonManager::inst().Init();
    EXPECT_TRUE(CommonManager::inst().is1stInstall());
    EXPECT_EQ(PlayerPrefs::GetString("zefnook_installation_utc"),
              std::to_string(CommonManager::inst().utcInstallTime()));
    EXPECT_EQ(LogCount("zefnook_installation_utc"), 1);
}

// The platform's country wins when it is not empty; an empty answer or a throwing call falls back
// on the language. The fallback goes by language, not by the locale's region: pt_PT gives BR, and
// en_US gives an empty code. Chinese is split by script or region, so zh-Hant-HK gives TW while
// plain zh gives CN.
TEST_F(InstallTest, FixedCountryFallsBackToTheSystemLanguage) {
    struct Case {
        const char* javaCountry;  // nullptr: the call throws
        const char* locale;       // the desktop's, which gives the system language
        const char* fixed;
    };
    for (const Case& c : {Case{"", "pt_PT.UTF-8", "BR"}, Case{nullptr, "pt_PT", "BR"},
                          Case{"", "zh_CN", "CN"}, Case{"", "zh", "CN"}, Case{"", "zh-Hans", "CN"},
                          Case{"", "zh_TW", "TW"}, Case{"", "zh-Hant-HK", "TW"}, Case{"", "ko_KR", "KR"},
                          Case{"", "ru", "RU"}, Case{"", "en_US", ""}, Case{"JP", "pt_PT", "JP"}}) {
        // The handler captures this pointer by value; it points at a string literal, so it stays
        // valid however long the handler remains registered.
        const char* country = c.javaCountry;
        PlatformBridge::inst().Register("cn.zefnook.LocaleHelper", "countryCode",
                                        [country](auto&) -> PlatformBridge::Value {
                                            if (!country) throw std::runtime_error("no activity");
                                            return std::string(country);
                                        });
        setenv("LANGUAGE", c.locale, 1);
        EXPECT_EQ(ThirdSDK::inst().GetCurFixedCountryCode(), c.fixed) << c.locale;
        // The plain country code has no language fallback: with an empty answer and pt_PT it stays
        // empty although the fixed code is BR.
        EXPECT_EQ(ThirdSDK::inst().GetCurCountryCode(), country ? country : "") << c.locale;
    }
}

TEST_F(InstallTest, CutOutHeightFollowsTheDeviceQueryAndItsFailure) {
    struct Case {
        int answer;  // 1 true, 0 false, -1 throws, -2 no handler
        int height;
    };
    for (const Case& c : {Case{1, 60}, Case{0, 0}, Case{-1, 0}, Case{-2, 0}}) {
        // This case comes last, so it also removes the handler that the throwing case before it
        // registered.
        if (c.answer == -2) {
            PlatformBridge::inst().Unregister("cn.zefnook.ScreenAdaptUtil", "hasNotchInScreenAtDefault");
        } else {
            // A copy for the lambda to capture, so the handler does not refer to the loop's case.
            int a = c.answer;
            PlatformBridge::inst().Register("cn.zefnook.ScreenAdaptUtil", "hasNotchInScreenAtDefault",
                                            [a](auto&) -> PlatformBridge::Value {
                                                if (a < 0) throw std::runtime_error("query failed");
                                                return a == 1;
                                            });
        }
        // Only a true answer gives a height; false, a failed query and a missing handler all come
        // out as 0.
        EXPECT_EQ(ThirdSDK::inst().GetBangsHeight(), c.height) << c.answer;
        EXPECT_EQ(ThirdSDK::inst().HasBangs(), c.height == 60);
    }
}

TEST_F(InstallTest, DesktopDeviceAnswers) {
    EXPECT_EQ(ThirdSDK::inst().GetAdvertisingId(), "");
    EXPECT_EQ(ThirdSDK::inst().GetAppVersionCode(), "1");
    // The build text depends on the machine running the test, so only its presence is checked.
    EXPECT_FALSE(ThirdSDK::inst().GetOSBuild().empty());
    EXPECT_FALSE(ThirdSDK::inst().HasBangs());
    EXPECT_EQ(ThirdSDK::inst().GetStandDpi(), 160);
}

// The list is cut at the commas with nothing trimmed or dropped: "a,,b" becomes "a", "" and "b".
// Names are then matched whole, which is why "a," and " b" are not ignored. The empty piece means
// an event with an empty name is ignored too.
TEST_F(InstallTest, IgnoreListKeepsEveryPieceIncludingTheEmptyOne) {
    ThirdSDK::inst().SetIgnoreEvent("a,,b");
    auto& common = CommonManager::inst();
    EXPECT_TRUE(common.IsIgnoreEvent("a"));
    EXPECT_TRUE(common.IsIgnoreEvent(""));
    EXPECT_TRUE(common.IsIgnoreEvent("b"));
    EXPECT_FALSE(common.IsIgnoreEvent("a,"));
    EXPECT_FALSE(common.IsIgnoreEvent(" b"));
}

// Listens for the two events a referrer can lead to, so a test can tell which way it was handled.
class ReferrerTest : public sdktest::SdkTest {
protected:
    void SetUp() override {
        SdkTest::SetUp();
        // Both recorders listen before Init, so an event raised during start-up would not be
        // missed.
        marks.Listen(TET_THIRD_MARK_FB4A_USER);
        cross.Listen(TET_ZEF_CROSS_URL);
        InternalSdkManager::inst().Init(nullptr, false);
        // Runs what Init queued now, so that it does not mix with the first referrer a test
        // raises.
        queue.Drain();
    }
    // Drains before returning, so callers can check payloads and counters straight away.
    void Raise(std::map<std::string, std::string> referrer) {
        ThirdEvent::inst().SendEvent(TET_GOOGLE_INSTALL_REFERRER, std::move(referrer));
        queue.Drain();
    }
    sdktest::EventRecorder marks, cross;
};

TEST_F(ReferrerTest, SocialCampaignMarksThePlayerWithoutCountingASignal) {
    for (const char* campaign : {"fb4a", "ig4a"}) {
        // Taken anew for each campaign, since the manager is a singleton and its count carries
        // over.
        int before = InternalSdkManager::inst().initOtherCnt();
        Raise({{"utm_campaign", campaign}, {"utm_content", "c-17"}});
        // Has to be an ASSERT: back() on an empty list is undefined.
        ASSERT_FALSE(marks.payloads.empty()) << campaign;
        EXPECT_EQ(std::any_cast<std::string>(marks.payloads.back()), "c-17");
        EXPECT_EQ(InternalSdkManager::inst().initOtherCnt(), before) << campaign;
    }
    EXPECT_TRUE(cross.payloads.empty());
}

TEST_F(ReferrerTest, CrossPromotionSourceSendsItsCampaignAndItsEvent) {
    Raise({{"utm_source", "zefnook"}, {"utm_campaign", "spring"}});
    ASSERT_EQ(cross.payloads.size(), 1u);
    EXPECT_EQ(std::any_cast<std::string>(cross.payloads[0]), "spring");
    EXPECT_TRUE(marks.payloads.empty());
    // The analytics back end answers afterwards: the queued event reaches the log with its source.
    ThirdInnerSdk::FirebaseSDK::inst().OnDependencyChecked(true, ThirdInnerSdk::DependencyStatus::Available);
    queue.Drain();
    // The last matching record decides the result, and its parameters must equal the one-element
    // list exactly.
    bool found = false;
    for (const auto& e : LoggedEvents())
        if (e.value("event", "") == "from_zefnook")
            found = e["params"] ==
                    nlohmann::json::parse(R"([{"name":"source","type":"string","value":"spring"}])");
    EXPECT_TRUE(found);
}

// A referrer that is neither a social campaign nor a cross promotion counts as one start-up
// signal.
TEST_F(ReferrerTest, OtherReferrerCountsASignalAndTheFirstStoredOneIsKept) {
    int before = InternalSdkManager::inst().initOtherCnt();
    Raise({{"utm_source", "google-play"}, {"utm_medium", "organic"}});
    // The count wraps: if it stood at NEED_INIT_OTHER_CNT - 1, the signal brings it back to 0.
    EXPECT_EQ(InternalSdkManager::inst().initOtherCnt(),
              (before + 1) % InternalSdkManager::NEED_INIT_OTHER_CNT);
    const std::string first = PlayerPrefs::GetString("zefnook_google_install");
    EXPECT_NE(first.find("organic"), std::string::npos);
    // A later referrer must leave the stored text untouched.
    Raise({{"utm_source", "other"}});
    EXPECT_EQ(PlayerPrefs::GetString("zefnook_google_install"), first);
}

TEST_F(ReferrerTest, StoredReferrerIsHandledAgainAtTheNextStart) {
    // Stored after the fixture's Init, so it is the InitThirdSdk call below that picks it up. No
    // referrer event is raised here.
    PlayerPrefs::SetString("zefnook_google_install", R"({"utm_campaign":"fb4a","utm_content":"stored"})");
    InternalSdkManager::inst().InitThirdSdk();
    queue.Drain();
    ASSERT_FALSE(marks.payloads.empty());
    EXPECT_EQ(std::any_cast<std::string>(marks.payloads.back()), "stored");
}

}  // namespace
