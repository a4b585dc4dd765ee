/*
 * Follows analytics events from the calls that raise them to the records the back end logs,
 * checking names, order and parameters. Work waits in a queue that the tests run by hand, one pass
 * at a time or drained to the end, so nothing deferred there is logged until a test lets it run.
 * Events raised before Firebase is ready are held and sent later, whereas user properties set that
 * early are dropped. The revenue tests add ad payments, whose running sums are kept in PlayerPrefs
 * and which can set off milestone events on the social side.
 */
#include <gtest/gtest.h>

#include "engine/core/PlayerPrefs.h"
#include "sdk/AnalysticsCacher.h"
#include "sdk/AnalysticsUtil.h"
#include "sdk/SdkTestSupport.h"
#include "sdk/ThirdSDK.h"
#include "sdk/inner/CommonManager.h"
#include "sdk/inner/FacebookSDK.h"
#include "sdk/inner/FirebaseSDK.h"
#include "sdk/inner/InternalEventManager.h"

using engine::PlayerPrefs;
using namespace ThirdSdk;
using namespace ThirdInnerSdk;
using nlohmann::json;

namespace {

class AnalyticsTest : public sdktest::SdkTest {
protected:
    // Reports the dependencies as available and then drains the queue, so that events held back
    // until now are already logged when this returns.
    void FirebaseReady() {
        FirebaseSDK::inst().OnDependencyChecked(true, DependencyStatus::Available);
        queue.Drain();
    }
    // Records of the log from one source, without the back end's own session events.
    std::vector<json> Sent(const std::string& source = "analytics") {
        // The result is a fresh copy in log order, so a test can take its size before and after a
        // step and compare the two.
        std::vector<json> out;
        for (auto& e : LoggedEvents()) {
            // Reading with a default keeps a record that has no event name, instead of throwing on
            // it.
            std::string name = e.value("event", "");
            if (e.value("source", "") == source && name != "session_start" && name != "first_open")
                out.push_back(e);
        }
        return out;
    }
    // The compact text makes a whole parameter list comparable in one go. The json library sorts
    // an object's keys, hence name, type, value in the expected strings, while the array keeps the
    // order in which parameters were sent.
    static std::string ParamsOf(const json& e) { return e.contains("params") ? e["params"].dump() : "none"; }
};

TEST_F(AnalyticsTest, ThirteenCachedGameEventsGoOutInPassesOfSixSixOneInTheirOrder) {
    // Nothing is set up yet, so these events collect in the cacher.
    for (int i = 0; i < 13; ++i) AnalysticsUtil::CollectEvent("e" + std::to_string(i), 0);
    EXPECT_EQ(AnalysticsCacher::inst().size(), 13u);
    AnalysticsUtil::Init();
    AnalysticsCacher::inst().ValidateCache();
    // If the repeated call queued the cache again, the counts below would run past 13.
    AnalysticsCacher::inst().ValidateCache();  // once only
    std::vector<size_t> queued;
    while (queue.waiting() > 0) {
        queue.Pass();
        queued.push_back(
            FirebaseSDK::inst().cachedEventCount());  // the back end is not ready: they wait there
    }
    // The counts are running totals: a pass hands over at most six events, so 13 go as 6, 6 and 1.
    EXPECT_EQ(queued, (std::vector<size_t>{6, 12, 13}));
    // With the cache emptied, a new event goes past it straight to Firebase's own queue, where it
    // becomes the fourteenth.
    AnalysticsUtil::CollectEvent("late", 0);
    EXPECT_EQ(AnalysticsCacher::inst().size(), 0u);

    // When the back end is ready it sends its queue one event per pass.
    FirebaseSDK::inst().OnDependencyChecked(true, DependencyStatus::Available);
    std::vector<size_t> left;
    while (queue.waiting() > 0) {
        queue.Pass();
        left.push_back(FirebaseSDK::inst().cachedEventCount());
    }
    // More passes than events are allowed, so the list is cut to the first fourteen. The first
    // pass sends one of the 14 waiting events and leaves 13; the last leaves 0.
    ASSERT_GE(left.size(), 14u);
    left.resize(14);
    EXPECT_EQ(left, (std::vector<size_t>{13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0}));
    std::vector<std::string> names;
    for (auto& e : Sent()) names.push_back(e["event"]);
    std::vector<std::string> expected;
    for (int i = 0; i < 13; ++i) expected.push_back("e" + std::to_string(i));
    expected.push_back("late");
    EXPECT_EQ(names, expected);
}

TEST_F(AnalyticsTest, ParameterKindsBecomePlatformParameters) {
    AnalyticsParams p;
    p.Set("l", int64_t{-5});
    p.Set("i", int32_t{3});
    // Above the signed 32-bit maximum of 2147483647, so a conversion through a signed int would
    // show up as a wrong value.
    p.Set("u", uint32_t{4000000000u});
    p.Set("d", 0.25);
    p.Set("f", 1.5f);
    p.Set("s", std::string("x"));
    // A null value is sent as a placeholder text and followed by an error entry naming the key.
    // The bool after it is not a supported kind: it leaves the error entry only, and its value is
    // not sent.
    p.Set("n", std::monostate{});
    p.Set("b", true);
    json got = FirebaseSDK::ToPlatformParams("evt", p);
    json expected = json::parse(R"([
        {"name":"l","type":"int","value":-5}, {"name":"i","type":"int","value":3},
        {"name":"u","type":"int","value":4000000000}, {"name":"d","type":"double","value":0.25},
        {"name":"f","type":"double","value":1.5}, {"name":"s","type":"string","value":"x"},
        {"name":"n","type":"string","value":"is null value"}, {"name":"is_error_type","type":"string","value":"n"},
        {"name":"is_error_type","type":"string","value":"b"}])");
    EXPECT_EQ(got, expected);
    EXPECT_EQ(LogCount("error analytics type:evt:n"), 1);
    EXPECT_EQ(LogCount("error analytics type:evt:b"), 1);
}

TEST_F(AnalyticsTest, EventBeforeSetUpIsSentAfterItWithItsIntegerParameter) {
    AnalyticsParams p{{"a", int32_t{1}}};
    ThirdSDK::inst().SendAnalyticsEvent("before", &p);
    ThirdSDK::inst().SetUserProperty("dropped", "x");  // not ready: dropped
    EXPECT_TRUE(Sent().empty());
    FirebaseReady();
    ThirdSDK::inst().SetUserProperty("kept", "y");
    auto sent = Sent();
    // The held event comes first, then the property set once Firebase was ready; the earlier
    // property leaves no record.
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(ParamsOf(sent[0]), R"([{"name":"a","type":"int","value":1}])");
    EXPECT_EQ(sent[1].value("user_property", ""), "kept");
}

// The ignore list is consulted by SendAnalyticsEvent but not by SendFirebaseAnalyticsEvent, so two
// sends leave one record. A null parameter pointer is accepted by both.
TEST_F(AnalyticsTest, IgnoredNamesReachOnlyTheUncheckedSender) {
    FirebaseReady();
    ThirdSDK::inst().SetIgnoreEvent("noisy");
    ThirdSDK::inst().SendAnalyticsEvent("noisy", nullptr);
    ThirdSDK::inst().SendFirebaseAnalyticsEvent("noisy", nullptr);
    EXPECT_EQ(Sent().size(), 1u);
}

class RevenueTest : public AnalyticsTest {
protected:
    // Brings up both Firebase and Facebook, since payments are checked in the analytics records
    // and milestones in the social ones. The final drain keeps set-up work from mixing with what a
    // test sends.
    void SetUp() override {
        AnalyticsTest::SetUp();
        CommonManager::inst().Init();
        InternalEventManager::inst().Init();
        FirebaseReady();
        FacebookSDK::inst().OnInitCallback(true);
        FacebookSDK::inst().OnMarkFb4aUserEvent({});
        queue.Drain();
    }
    // Only the amount varies between payments; the other arguments stay fixed so that differences
    // in the log come from the sums alone.
    void Paid(double value) {
        InternalEventManager::inst().CollectAdData("ad_paid", "admob", "u1", "", -1, 0, 0, -1, value, "", "",
                                                   -1, 1);
    }
    std::vector<json> RevenueEvents() {
        std::vector<json> out;
        for (auto& e : Sent())
            if (e["event"] == "Total_Ads_Revenue_001") out.push_back(e);
        return out;
    }
};

// 0.004 stays below a cent and is held; adding 0.007 makes 0.011, which goes out as one event. The
// next 0.009 is held again.
TEST_F(RevenueTest, SmallPaymentsAreSummedUntilACentAndTheRestIsStored) {
    Paid(0.004);
    Paid(0.007);
    auto revenue = RevenueEvents();
    ASSERT_EQ(revenue.size(), 1u);
    EXPECT_NEAR(revenue[0]["params"][1]["value"].get<double>(), 0.011, 1e-12);
    EXPECT_EQ(revenue[0]["params"][0].dump(), R"({"name":"currency","type":"string","value":"USD"})");
    // The whole 0.011 was sent, not just the full cent, so nothing remains stored.
    EXPECT_EQ(PlayerPrefs::GetFloat("zefnook_threshold_index"), 0.0f);
    Paid(0.009);
    EXPECT_EQ(RevenueEvents().size(), 1u);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("zefnook_threshold_index"), 0.009f);
    // The lifetime total is not reset by sending: 0.004 + 0.007 + 0.009 = 0.02.
    EXPECT_NEAR(ThirdSDK::inst().GetTotalAccumulatePaid(), 0.02, 1e-9);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("zefnook_total_accumulate_paid"), 0.02f);
}

TEST_F(RevenueTest, AdEventParametersFollowTheirRulesAndIgnoredNamesSendNothing) {
    InternalEventManager::inst().CollectAdData("ad_request", "admob", "u1", "", -1, 0, 0, -1, 0, "", "", -1,
                                               0);
    InternalEventManager::inst().CollectAdData("ad_showed", "admob", "u1", "", 7, 0, 2, 1.5, 0, "scene", "",
                                               3, 0);
    auto sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    std::string params;
    // Joining the names checks both which parameters are present and their order in a single
    // comparison.
    for (auto& p : sent[0]["params"]) params += p["name"].get<std::string>() + ",";
    EXPECT_EQ(params, "source,unit,load_sec,game_name,ftotal,scene,adType,");
}

// The total must start below the milestone and end above it: with a milestone at 0.05, going from
// 0.04 to 0.06 counts, but stopping at 0.05 or starting from it does not.
TEST_F(RevenueTest, MilestonesAreCrossedOnlyStrictlyAndWithinTheirWindow) {
    struct Case {
        double from, to;  // the total before and after one payment
        // The milestone's window in seconds from installation: with 86400, an installation 3600 s
        // old still reports, one of 172800 s does not.
        uint32_t limitSec;
        uint32_t installedAgo;
        bool sent;
    };
    int i = 0;
    for (const Case& c :
         {Case{0.04, 0.06, 0, 0, true}, Case{0.04, 0.05, 0, 0, false}, Case{0.05, 0.06, 0, 0, false},
          Case{0.04, 0.06, 86400, 3600, true}, Case{0.04, 0.06, 86400, 2 * 86400, false}}) {
        SCOPED_TRACE(i);
        // Each case a dollar above the last, so that earlier milestones stay behind.
        const double base = i;
        const std::string name = "m" + std::to_string(i++);
        // The installation time is stored before Init is called again, so that the manager works
        // with this case's age.
        PlayerPrefs::SetString("zefnook_installation_utc",
                               std::to_string(CommonManager::inst().GetUtcSecond() - c.installedAgo));
        CommonManager::inst().Init();
        InternalEventManager::inst().AddAdPaidSentEventParam(static_cast<float>(base + 0.05), c.limitSec,
                                                             name);
        // Pays whatever brings the running total to the case's starting point. In the second case
        // the total stands at 0.06 and must reach 1.04, so 0.98 is paid.
        Paid(base + c.from - InternalEventManager::inst().GetTotalAccumulatePaid());
        // Counted after the preparing payment, so only the one under test can make the difference.
        size_t before = Sent("social").size();
        Paid(c.to - c.from);
        auto social = Sent("social");
        // The size is compared first, which keeps back() off an empty list and stops an older
        // event from passing for a new one.
        EXPECT_EQ(social.size() > before && social.back()["event"] == "fb_" + name, c.sent);
    }
}

TEST_F(RevenueTest, FirstDeepLinkIsReportedWithoutItsScheme) {
    struct Case {
        const char* link;
        const char* source;  // nullptr: nothing sent
    };
    for (const Case& c :
         {Case{"fb123://promo/a?x=1", "promo/a?x=1"}, Case{"plain-campaign", "plain-campaign"},
          Case{"a://b://c", "b://c"}, Case{"", nullptr}}) {
        size_t before = Sent().size();
        ThirdEvent::inst().SendEvent(TET_FB_DEEP_LINK_URL_FIRST_GET, std::string(c.link));
        queue.Drain();
        auto sent = Sent();
        if (!c.source) {
            EXPECT_EQ(sent.size(), before) << c.link;
            continue;
        }
        ASSERT_EQ(sent.size(), before + 1) << c.link;
        EXPECT_EQ(sent.back()["event"], "from_ad");
        EXPECT_EQ(ParamsOf(sent.back()),
                  json::array({{{"name", "source"}, {"type", "string"}, {"value", c.source}},
                               {{"name", "ad_network"}, {"type", "string"}, {"value", "fb"}}})
                      .dump());
    }
}

TEST_F(RevenueTest, AppSetIdIsSentOnceKnownAndRemembered) {
    // The empty id must neither send an event nor use up the single report, since the real id
    // after it still has to go out.
    ThirdEvent::inst().SendEvent(TET_GET_APP_SET_ID, std::string(""));
    ThirdEvent::inst().SendEvent(TET_GET_APP_SET_ID, std::string("set-1"));
    queue.Drain();
    auto sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["event"], "S_ASCRIBE_INFO");
    EXPECT_EQ(PlayerPrefs::GetInt("zefnook_app_set_id"), 1);
}

}  // namespace

namespace {

TEST_F(AnalyticsTest, LevelStartAndEndBecomeGameEventsOnceTheEntryPointIsSetUp) {
    foundation::LevelEvents::LEVEL_BEGIN(1);  // before Init: nobody listens yet
    AnalysticsUtil::Init();
    // A second Init must not subscribe again, or each level event below would be logged twice and
    // the count of two would fail.
    AnalysticsUtil::Init();
    FirebaseReady();
    foundation::LevelEvents::LEVEL_BEGIN(3);
    foundation::LevelResult lost;
    lost.level = 3;
    lost.outcome = "lost";
    lost.roomsDestroyed = 2;
    // Of the fields filled in here, the coins are the one that does not appear among the event's
    // parameters.
    lost.coins = 10;
    lost.seconds = 12.5f;
    lost.cause = "shot_down";
    lost.roomCount = 14;
    foundation::LevelEvents::LEVEL_END(lost);
    auto sent = Sent();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0]["event"], "game_start");
    EXPECT_EQ(ParamsOf(sent[0]), R"([{"name":"game_stage","type":"int","value":3}])");
    EXPECT_EQ(sent[1]["event"], "game_end");
    // The adjacent literals join into one string, so the order of the parameters is checked as
    // well as their values. A lost level is reported with fail set to 1, next to the outcome and
    // cause as text.
    EXPECT_EQ(
        ParamsOf(sent[1]),
        R"([{"name":"game_stage","type":"int","value":3},{"name":"game_time","type":"double","value":12.5},)"
        R"({"name":"fail","type":"int","value":1},{"name":"net_state","type":"int","value":2},)"
        R"({"name":"outcome","type":"string","value":"lost"},)"
        R"({"name":"cause","type":"string","value":"shot_down"},)"
        R"({"name":"rooms_destroyed","type":"int","value":2},)"
        R"({"name":"room_count","type":"int","value":14}])");
}

}  // namespace
