/*
 * Checks how remote config values are fetched, merged with the game's defaults and read back by
 * type. Values come from a file in the data folder or from a local HTTP server named in the
 * settings; the source has to be ready before the fetch starts. The fetch is waited for by pumping
 * the queue, after which the tests look at the values, the success event and the log. Some tests
 * also call the back end directly to see whether it asks the server again.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "sdk/SdkTestSupport.h"
#include "sdk/ThirdSDK.h"
#include "sdk/backend/RemoteConfigBackend.h"
#include "sdk/inner/FirebaseRemoteConfigWrapper.h"
#include "sdk/inner/FirebaseSDK.h"
#include "support/LocalHttpServer.h"

using namespace ThirdSdk;
using namespace ThirdInnerSdk;

namespace {

class RemoteConfigTest : public sdktest::SdkTest {
protected:
    void SetUp() override {
        SdkTest::SetUp();
        // One default of each type. The default's type also decides what a fetched value must be,
        // as the wrong-type case below shows for "a" and "b".
        ThirdSDK::inst().SetRemoteConfig(
            {{"a", int64_t{1}}, {"s", std::string("d")}, {"b", true}, {"r", 0.5}});
        success.Listen(TET_REMOTE_CONFIG_SUCCESS);
    }
    // The temporary stream truncates the old file and closes at the end of the statement, so a
    // fetch started afterwards sees the whole text.
    void WriteRemote(const std::string& text) { std::ofstream(dir / "remote_config.json") << text; }
    // Sets the analytics platform up and waits for its first fetch to be handled.
    void SetUpAndFetch() {
        SdkWorker::inst().Start();
        FirebaseSDK::inst().InitializeFirebase();
        ASSERT_TRUE(queue.PumpUntil([] {
            return FirebaseRemoteConfigWrapper::inst().lastFetch().Status != LastFetchStatus::Pending;
        }));
        // Runs what is still queued once the status has changed, so the recorder is up to date.
        queue.Drain();
    }
    template <class T>
    T Get(const std::string& key) {
        return ThirdSDK::inst().GetRemoteConfigValue<T>(key);
    }
    sdktest::EventRecorder success;
};

// Neither the file nor the registered defaults count before set-up: "s" reads as empty, not "d",
// and "a" as 0, not 1 or 5.
TEST_F(RemoteConfigTest, ReadsBeforeSetUpAnswerTheDefaultOfTheType) {
    WriteRemote(R"({"a": 5})");
    EXPECT_EQ(Get<std::string>("s"), "");
    EXPECT_EQ(Get<int64_t>("a"), 0);
    EXPECT_EQ(Get<double>("r"), 0.0);
    EXPECT_FALSE(Get<bool>("b"));
    EXPECT_EQ(Get<foundation::Bytes>("s"), nullptr);
    EXPECT_EQ(Get<float>("r"), 0.0f);  // a type remote values do not have
    EXPECT_FALSE(ThirdSDK::inst().HasRemoteConfig("a"));
}

TEST_F(RemoteConfigTest, FetchedFileValuesWinOverDefaultsAfterSetUp) {
    WriteRemote(R"({"a": 5, "s": "remote", "cfg": {"k": [1, 2]}, "n": 7})");
    SetUpAndFetch();
    EXPECT_EQ(success.payloads.size(), 1u);
    EXPECT_EQ(LogCount("firebase remoteconfig Remote data loaded and ready"), 1);
    EXPECT_EQ(Get<int64_t>("a"), 5);
    EXPECT_EQ(Get<std::string>("s"), "remote");
    // An object is handed out as compact JSON text, without the blanks of the file.
    EXPECT_EQ(Get<std::string>("cfg"), R"({"k":[1,2]})");
    EXPECT_TRUE(Get<bool>("b"));
    EXPECT_DOUBLE_EQ(Get<double>("r"), 0.5);
    // Reads convert between types: the integer 5 is also the string "5", and 7 below is also the
    // double 7.0.
    EXPECT_EQ(Get<std::string>("a"), "5");
    EXPECT_DOUBLE_EQ(Get<double>("n"), 7.0);
    // A key known only from the defaults counts as present.
    EXPECT_TRUE(ThirdSDK::inst().HasRemoteConfig("b"));
    EXPECT_TRUE(ThirdSDK::inst().HasRemoteConfig("cfg"));
    EXPECT_FALSE(ThirdSDK::inst().HasRemoteConfig("missing"));
    EXPECT_EQ(Get<std::string>("missing"), "");
}

// Text that is no JSON object fails as a whole and raises no event. In an object only the wrongly
// typed values are dropped, so "s" is taken while "a" and "b" keep their defaults, with one
// warning naming both.
TEST_F(RemoteConfigTest, BrokenOrWronglyTypedValuesWarnOnceAndKeepWhatWasThere) {
    struct Case {
        const char* text;
        const char* warning;
        bool event;
    };
    for (const Case& c :
         {Case{"{not json", "not a JSON object", false}, Case{"[1, 2]", "not a JSON object", false},
          Case{R"({"a": "five", "b": 3, "s": "ok"})", "values of the wrong type are not used (a, b)",
               true}}) {
        SCOPED_TRACE(c.text);
        WriteRemote(c.text);
        // Counts are compared with those before the pass, because log and recorder carry on
        // through the loop: the second case shares the first one's warning and takes it from 1 to
        // 2.
        size_t events = success.payloads.size();
        int warnings = LogCount(c.warning);
        // Starts a new fetch in each pass. The wait below depends on the status being Pending
        // again; a result left from the pass before would end it at once.
        FirebaseRemoteConfigWrapper::inst().Init();
        if (!SdkWorker::inst().isRunning()) SdkWorker::inst().Start();
        ASSERT_TRUE(queue.PumpUntil([] {
            return FirebaseRemoteConfigWrapper::inst().lastFetch().Status != LastFetchStatus::Pending;
        }));
        queue.Drain();
        EXPECT_EQ(LogCount(c.warning), warnings + 1);
        EXPECT_EQ(success.payloads.size(), events + (c.event ? 1 : 0));
        EXPECT_EQ(Get<int64_t>("a"), 1);
        EXPECT_TRUE(Get<bool>("b"));
    }
    EXPECT_EQ(Get<std::string>("s"), "ok");
}

TEST_F(RemoteConfigTest, ThrottledCollectorWarnsRaisesNothingAndIsNotAskedAgainUntilItsTime) {
    testing_support::LocalHttpServer server;
    server.SetAnswer(429, "", "Retry-After: 120\r\n");
    SdkSettings s;
    s.remote_config_url = server.Url("/config");
    // Must precede set-up, whose first fetch already uses this address.
    SdkSettings::Set(s);
    SetUpAndFetch();
    EXPECT_EQ(LogCount("firebase remoteconfig Fetch throttled until 20"), 1);
    EXPECT_TRUE(success.payloads.empty());
    EXPECT_EQ(Get<int64_t>("a"), 1);
    EXPECT_EQ(server.Requests(), 1);
    // Asked again well within the 120 seconds, the back end answers Throttled by itself, and the
    // server's request count stays at 1.
    auto again = RemoteConfigBackend::FetchNow(FirebaseRemoteConfigWrapper::CACHE_EXPIRATION_SEC);
    EXPECT_EQ(again.Reason, FetchFailureReason::Throttled);
    EXPECT_EQ(server.Requests(), 1);
}

TEST_F(RemoteConfigTest, AnsweredValuesAreCachedForTheExpirationTime) {
    testing_support::LocalHttpServer server;
    server.SetAnswer(200, R"({"a": 9})");
    SdkSettings s;
    s.remote_config_url = server.Url("/config");
    SdkSettings::Set(s);
    SetUpAndFetch();
    EXPECT_EQ(Get<int64_t>("a"), 9);
    // The server's answer changes, so a reply of 9 below can only come from the cache.
    server.SetAnswer(200, R"({"a": 10})");
    auto cached = RemoteConfigBackend::FetchNow(FirebaseRemoteConfigWrapper::CACHE_EXPIRATION_SEC);
    EXPECT_EQ(cached.Status, LastFetchStatus::Success);
    EXPECT_EQ(cached.ValuesJson, R"({"a":9})");
    EXPECT_EQ(server.Requests(), 1);
    // An expiration of 0 accepts no cached answer, so the server is asked and the new value
    // arrives.
    EXPECT_EQ(RemoteConfigBackend::FetchNow(0).ValuesJson, R"({"a":10})");
}

}  // namespace
