/*
 * Drives the social SDK from its first launch through event logging and sharing. Launch
 * initialises it and pumps the fixture's queue until the deferred link is stored in the
 * preferences, which serves as the sign that the SDK has answered. SocialEvents then stops the
 * worker and reads the analytics log back. Whether an event is logged depends on the player being
 * a social one, through a non-empty deferred link or a mark event raised before the launch.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/PlayerPrefs.h"
#include "sdk/SdkTestSupport.h"
#include "sdk/ThirdSDK.h"
#include "sdk/inner/FacebookSDK.h"

using engine::PlayerPrefs;
using namespace ThirdSdk;
using ThirdInnerSdk::FacebookSDK;
using ThirdInnerSdk::SocialResult;

namespace {

class SocialTest : public sdktest::SdkTest {
protected:
    // The base goes first: it opens fresh preferences and installs the hand-off through which the
    // recorders get their events.
    void SetUp() override {
        SdkTest::SetUp();
        link.Listen(TET_FB_DEEP_LINK_URL);
        firstLink.Listen(TET_FB_DEEP_LINK_URL_FIRST_GET);
        shared.Listen(TET_FB_SHARE);
        ThirdInnerSdk::SdkWorker::inst().Start();
    }
    void Launch() {
        FacebookSDK::inst().Init();
        // Waits for the key and not for a value, since a launch without a link stores an empty
        // text. A failed ASSERT leaves only Launch; the calling test goes on.
        ASSERT_TRUE(queue.PumpUntil([] { return PlayerPrefs::HasKey(FacebookSDK::FB_LINK_CACHE); }));
        queue.Drain();
    }
    // Call this last in a test: stopping the worker gets the waiting events written, and nothing
    // here starts it again.
    std::vector<nlohmann::json> SocialEvents() {
        ThirdInnerSdk::SdkWorker::inst().Stop();
        std::vector<nlohmann::json> out;
        for (auto& e : LoggedEvents())
            if (e.value("source", "") == "social") out.push_back(e);
        return out;
    }
    sdktest::EventRecorder link, firstLink, shared;
};

TEST_F(SocialTest, FirstLaunchWithoutALinkStoresItEmptyAndTheNextLaunchOnlyReadsIt) {
    Launch();
    // The fallback "unset" tells a stored empty link from a key that was never written.
    EXPECT_EQ(PlayerPrefs::GetString(FacebookSDK::FB_LINK_CACHE, "unset"), "");
    ASSERT_EQ(link.payloads.size(), 1u);
    ASSERT_EQ(firstLink.payloads.size(), 1u);
    EXPECT_EQ(std::any_cast<std::string>(link.payloads[0]), "");
    EXPECT_EQ(std::any_cast<std::string>(firstLink.payloads[0]), "");
    EXPECT_FALSE(FacebookSDK::inst().isFbUser());

    FacebookSDK::inst().CheckFetchDeferredAppLinkData();  // what the next launch does once the SDK is up
    queue.Drain();
    // The stored link is announced again, so this count goes from 1 to 2, while the first-get
    // event stays at 1.
    EXPECT_EQ(link.payloads.size(), 2u);
    EXPECT_EQ(firstLink.payloads.size(), 1u);
}

TEST_F(SocialTest, DeferredLinkSettingMarksTheSocialPlayer) {
    ThirdInnerSdk::SdkSettings s;
    s.fb_deferred_app_link = "fb1234://campaign/7";
    // Must come after SetUp, which resets the settings, and before Launch, which reads the link.
    ThirdInnerSdk::SdkSettings::Set(s);
    Launch();
    EXPECT_EQ(PlayerPrefs::GetString(FacebookSDK::FB_LINK_CACHE), "fb1234://campaign/7");
    EXPECT_TRUE(FacebookSDK::inst().isFbUser());
}

TEST_F(SocialTest, EventsBeforeReadinessOfASocialPlayerAreLoggedAfterActivation) {
    // In the log both parameters have the type "string": the int32 becomes "3" and the parameter
    // without a value an empty text.
    AnalyticsParams p{{"n", int32_t{3}}, {"x", std::monostate{}}};
    ThirdSDK::inst().SendFacebookAnalyticsValueEvent("early", &p, 2.5f);
    EXPECT_EQ(FacebookSDK::inst().cachedEventCount(), 1u);
    ThirdEvent::inst().SendEvent(TET_THIRD_MARK_FB4A_USER, std::string("content"));
    // Delivers the mark before the launch decides what happens to the cached event; that of an
    // unmarked player is dropped.
    queue.Drain();
    Launch();
    auto events = SocialEvents();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0]["event"], "early");
    EXPECT_EQ(events[0]["value"], 2.5);
    EXPECT_EQ(events[0]["params"].dump(),
              R"([{"name":"n","type":"string","value":"3"},{"name":"x","type":"string","value":""}])");
}

TEST_F(SocialTest, DecimalParametersAreWrittenWithEveryDigitThatTellsThemApart) {
    UseDeferredAppLink("fb1234://campaign/7");  // a social player
    Launch();
    ASSERT_TRUE(FacebookSDK::inst().isFbUser());
    // The shortest text that reads back as the same number is expected. 0.1f must be formatted as
    // a float: widened to double first, it would come out as 0.10000000149011612.
    AnalyticsParams p{
        {"tiny", 2.5e-7}, {"third", 1.0 / 3.0}, {"tenth", 0.1f}, {"whole", 20.0}, {"big", 1e21}};
    ThirdSDK::inst().SendFacebookAnalyticsEvent("decimals", &p);
    auto events = SocialEvents();
    ASSERT_EQ(events.size(), 1u);
    std::vector<std::string> values;
    for (const auto& param : events[0]["params"]) values.push_back(param["value"]);
    EXPECT_EQ(values, (std::vector<std::string>{"2.5e-07", "0.3333333333333333", "0.1", "20", "1e+21"}));
}

TEST_F(SocialTest, EventsOfOtherPlayersAreDroppedOnceTheSdkIsReady) {
    ThirdSDK::inst().SendFacebookAnalyticsEvent("early", nullptr);
    Launch();
    ThirdSDK::inst().SendFacebookAnalyticsEvent("later", nullptr);
    EXPECT_TRUE(SocialEvents().empty());
    // The early event is discarded from the cache, not kept there for a later activation.
    EXPECT_EQ(FacebookSDK::inst().cachedEventCount(), 0u);
}

TEST_F(SocialTest, ShareRaisesItsEventOnlyForAWholeSuccess) {
    struct Case {
        SocialResult result;
        bool raised;
    };
    // Success takes three things: no error text, not cancelled, and a result text that is not
    // empty. Each of the last three cases breaks exactly one of them.
    for (const Case& c :
         {Case{{"", false, "{\"postId\":1}"}, true}, Case{{"", true, "{\"postId\":1}"}, false},
          Case{{"failed", false, "{}"}, false}, Case{{"", false, ""}, false}}) {
        // The recorder keeps its payloads across the cases, so each case is measured against the
        // count before it.
        size_t before = shared.payloads.size();
        FacebookSDK::inst().OnShareCallback(c.result);
        queue.Drain();
        EXPECT_EQ(shared.payloads.size(), before + (c.raised ? 1 : 0))
            << c.result.Error << c.result.Cancelled;
    }
}

// An event that must not come cannot be waited for, so the worker is stopped and the queue drained
// before the recorder is checked.
TEST_F(SocialTest, ShareBeforeTheSdkIsReadyAndOnThisDeviceRaiseNothing) {
    ThirdSDK::inst().Share("https://example.org", "t", "d", "");
    Launch();
    ThirdSDK::inst().Share("https://example.org", "t", "d", "");
    ThirdSDK::inst().Invite("come");
    ThirdInnerSdk::SdkWorker::inst().Stop();  // the answers are handed over before it ends
    queue.Drain();
    EXPECT_TRUE(shared.payloads.empty());
}

}  // namespace
