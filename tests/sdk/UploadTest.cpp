/*
 * Analytics events are logged, written to files by the worker and uploaded to a local HTTP server
 * that can refuse or disappear. The tests check that each event arrives once and in order,
 * whatever the collector did in between. Settings are stored with Collect before the worker
 * starts, and events are named e0, e1 and so on, so that a received list can be compared directly
 * with Names. Stopping the worker writes what is still waiting.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "sdk/SdkTestSupport.h"
#include "sdk/backend/AnalyticsBackend.h"
#include "sdk/backend/SdkWorker.h"
#include "support/TinyHttpServer.h"

using namespace ThirdInnerSdk;

namespace {

class UploadTest : public sdktest::SdkTest {
protected:
    void Collect(const std::string& url) {
        SdkSettings s;
        s.analytics_url = url;
        // Both times are a few hundredths of a second, so refused uploads are repeated within the
        // limit of WaitFor.
        s.analytics_retry_seconds = 0.02;
        s.analytics_batch_seconds = 0.01;
        SdkSettings::Set(s);
    }
    static void Log(int from, int to) {
        for (int i = from; i < to; ++i) AnalyticsBackend::LogEvent("e" + std::to_string(i), nullptr);
    }
    // The event names the collector accepted, in the order it got them.
    static std::vector<std::string> Received(const testsupport::TinyHttpServer& server) {
        std::vector<std::string> names;
        for (const auto& body : server.accepted()) {
            std::istringstream in(body);
            // An accepted body holds one JSON record per line, and several events can share one
            // request, so the names are gathered over lines and not over requests.
            for (std::string line; std::getline(in, line);) names.push_back(nlohmann::json::parse(line)["event"]);
        }
        return names;
    }
    static std::vector<std::string> Names(int n) {
        std::vector<std::string> v;
        for (int i = 0; i < n; ++i) v.push_back("e" + std::to_string(i));
        return v;
    }
    static bool WaitFor(const std::function<bool()>& done) {
        // Uploads do not need the main thread, so sleeping is enough here, unlike with PumpUntil.
        // 2500 rounds of 2 ms give about five seconds.
        for (int i = 0; i < 2500 && !done(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(2));
        return done();
    }
};

TEST_F(UploadTest, CollectorDownThenUpGetsEveryEventOnceInOrder) {
    testsupport::TinyHttpServer server;
    server.SetStatus(503);
    Collect(server.url());
    SdkWorker::inst().Start();
    Log(0, 5);
    ASSERT_TRUE(WaitFor([&] { return server.requests() >= 3; }));  // refused, and tried again after a back-off
    // These join the five refused events while the server is still answering 503, so the backlog
    // and the newer events have to come out in one sequence.
    Log(5, 8);
    EXPECT_TRUE(server.accepted().empty());
    server.SetStatus(200);
    ASSERT_TRUE(WaitFor([&] { return Received(server).size() >= 8; }));
    // Comparing the full list also rules out duplicates: an event sent again after a refusal would
    // make it longer than eight.
    EXPECT_EQ(Received(server), Names(8));
    EXPECT_EQ(LoggedEvents().size(), 8u);  // the log keeps what was sent

    // A later run sends only what is new.
    SdkWorker::inst().Stop();
    SdkWorker::inst().Start();
    Log(8, 9);
    ASSERT_TRUE(WaitFor([&] { return Received(server).size() >= 9; }));
    SdkWorker::inst().Stop();
    EXPECT_EQ(Received(server), Names(9));
}

TEST_F(UploadTest, EventsLoggedWhileNoCollectorListensWaitInTheLogForTheNextOne) {
    std::string deadUrl;
    {
        // The server lives only in this block. Its address was real a moment ago, but nobody
        // listens there any more, so connecting fails.
        testsupport::TinyHttpServer gone;
        deadUrl = gone.url();
    }
    Collect(deadUrl);
    SdkWorker::inst().Start();
    Log(0, 4);
    SdkWorker::inst().Stop();  // the last try at the end fails as well
    EXPECT_EQ(LoggedEvents().size(), 4u);
    EXPECT_GE(LogCount("analytics upload failed"), 1);

    testsupport::TinyHttpServer server;
    Collect(server.url());
    SdkWorker::inst().Start();
    Log(4, 6);
    ASSERT_TRUE(WaitFor([&] { return Received(server).size() >= 6; }));
    // e0 to e3 come from the log of the failed run and e4 and e5 are new; the older ones are sent
    // first.
    EXPECT_EQ(Received(server), Names(6));
}

TEST_F(UploadTest, StoppingTheWorkerWritesEveryWaitingEvent) {
    SdkSettings s;
    // With a batch time of 30 seconds, the three events can only reach the file because of Stop.
    s.analytics_batch_seconds = 30;  // nothing would be written before the end
    SdkSettings::Set(s);
    SdkWorker::inst().Start();
    Log(0, 3);
    SdkWorker::inst().Stop();
    std::vector<std::string> names;
    for (auto& e : LoggedEvents()) names.push_back(e["event"]);
    EXPECT_EQ(names, Names(3));
    EXPECT_EQ(LoggedEvents()[0]["instance_id"].get<std::string>().size(), 32u);
}

}  // namespace
