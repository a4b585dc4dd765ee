#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>

#include "engine/core/Application.h"
#include "engine/core/Runtime.h"
#include "foundation/time/TimeUtils.h"
#include "sdk/SdkTestSupport.h"
#include "sdk/backend/AnalyticsBackend.h"
#include "sdk/backend/SdkWorker.h"
#include "support/LocalHttpServer.h"

using namespace ThirdInnerSdk;

namespace {

class UploadTest : public sdktest::SdkTest {
protected:
    void Collect(const std::string& url) {
        SdkSettings s;
        s.analytics_url = url;
        s.analytics_retry_seconds = 0.02;
        s.analytics_batch_seconds = 0.01;
        SdkSettings::Set(s);
    }
    static void Log(int from, int to) {
        for (int i = from; i < to; ++i) AnalyticsBackend::LogEvent("e" + std::to_string(i), nullptr);
    }
    // The event names the collector accepted, in the order it got them.
    static std::vector<std::string> Received(const testing_support::LocalHttpServer& server) {
        std::vector<std::string> names;
        for (const auto& body : server.Accepted()) {
            std::istringstream in(body);
            for (std::string line; std::getline(in, line);)
                names.push_back(nlohmann::json::parse(line)["event"]);
        }
        return names;
    }
    static std::vector<std::string> Names(int n) {
        std::vector<std::string> v;
        for (int i = 0; i < n; ++i) v.push_back("e" + std::to_string(i));
        return v;
    }
    static bool WaitFor(const std::function<bool()>& done) {
        for (int i = 0; i < 2500 && !done(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(2));
        return done();
    }
};

TEST_F(UploadTest, CollectorDownThenUpGetsEveryEventOnceInOrder) {
    testing_support::LocalHttpServer server;
    server.SetAnswer(503);
    Collect(server.Url("/collect"));
    SdkWorker::inst().Start();
    Log(0, 5);
    ASSERT_TRUE(
        WaitFor([&] { return server.Requests() >= 3; }));  // refused, and tried again after a back-off
    Log(5, 8);
    EXPECT_TRUE(server.Accepted().empty());
    server.SetAnswer(200);
    ASSERT_TRUE(WaitFor([&] { return Received(server).size() >= 8; }));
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
        testing_support::LocalHttpServer gone;
        deadUrl = gone.Url("/collect");
    }
    Collect(deadUrl);
    SdkWorker::inst().Start();
    Log(0, 4);
    SdkWorker::inst().Stop();  // the last try at the end fails as well
    EXPECT_EQ(LoggedEvents().size(), 4u);
    EXPECT_GE(LogCount("analytics upload failed"), 1);

    testing_support::LocalHttpServer server;
    Collect(server.Url("/collect"));
    SdkWorker::inst().Start();
    Log(4, 6);
    ASSERT_TRUE(WaitFor([&] { return Received(server).size() >= 6; }));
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

// A full device leaves a cut last line; the next run's first record must not be glued to it.
TEST_F(UploadTest, ACutLastLineIsDroppedBeforeTheNextRecordIsAppended) {
    std::filesystem::create_directories(dir / "analytics");
    SdkWorker::inst().Start();
    Log(0, 1);
    SdkWorker::inst().Stop();
    const auto file = dir / "analytics" / AnalyticsLog::FileNameFor(foundation::TimeUtils::UtcSecond());
    { std::ofstream(file, std::ios::app) << R"({"time":"2027-01-01T00:00:00Z","source":"analy)"; }
    SdkWorker::inst().Start();
    Log(1, 2);
    SdkWorker::inst().Stop();
    EXPECT_EQ(LoggedNames(), Names(2));  // every line parses
    EXPECT_EQ(LogCount("ended in a cut line"), 1);
}

TEST_F(UploadTest, EveryRecordHasAnIdOfItsOwnAcrossRuns) {
    SdkWorker::inst().Start();
    AnalyticsBackend::LogEvent("same", nullptr);
    AnalyticsBackend::LogEvent("same", nullptr);
    SdkWorker::inst().Stop();
    // Another run on the same folder: the sequence goes on (read back when the folder is opened again).
    engine::FileRoots::SetPersistentDataPath(dir / "elsewhere");
    engine::FileRoots::SetPersistentDataPath(dir);
    std::filesystem::remove(dir / "analytics" / "sequence");  // lost: the log's last record still tells
    SdkWorker::inst().Start();
    AnalyticsBackend::LogEvent("same", nullptr);
    SdkWorker::inst().Stop();
    std::set<std::string> ids;
    std::vector<uint64_t> seqs;
    for (const auto& r : LoggedEvents()) {
        ids.insert(r["record_id"].get<std::string>());
        seqs.push_back(r["seq"].get<uint64_t>());
        EXPECT_EQ(r["record_id"], r["instance_id"].get<std::string>() + "-" + std::to_string(seqs.back()));
    }
    EXPECT_EQ(ids.size(), 3u);
    EXPECT_EQ(seqs, (std::vector<uint64_t>{0, 1, 2}));
}

// What was accepted is never sent again in this run, even when the position cannot be stored.
TEST_F(UploadTest, AnUnsavablePositionDoesNotResendAcceptedBatches) {
    testing_support::LocalHttpServer server;
    Collect(server.Url("/collect"));
    std::filesystem::create_directories(dir / "analytics" / "upload_state.json");  // a folder: no save
    SdkWorker::inst().Start();
    for (int i = 0; i < 5; ++i) {
        Log(i, i + 1);
        ASSERT_TRUE(WaitFor([&] { return Received(server).size() >= static_cast<size_t>(i + 1); }));
    }
    SdkWorker::inst().Stop();
    EXPECT_EQ(Received(server), Names(5));
    EXPECT_EQ(LogCount("cannot be saved"), 1);
}

// A clock that was ahead leaves a file named after a later day; a stray file may sort anywhere; a
// log replaced by a shorter one is read again. None of them stops delivery.
TEST_F(UploadTest, DeliveryFollowsTheFilesThatExist) {
    testing_support::LocalHttpServer server;
    Collect(server.Url("/collect"));
    std::filesystem::create_directories(dir / "analytics");
    {
        std::ofstream(dir / "analytics" / "2099-01-01.jsonl") << R"({"event":"ahead"})"
                                                              << "\n";
    }
    SdkWorker::inst().Start();
    Log(0, 2);
    ASSERT_TRUE(WaitFor([&] { return Received(server).size() >= 3; }));
    {
        std::ofstream(dir / "analytics" / "2099-01-01.jsonl", std::ios::trunc) << R"({"event":"x"})"
                                                                               << "\n";
    }
    Log(2, 3);
    ASSERT_TRUE(WaitFor([&] { return Received(server).size() >= 5; }));
    SdkWorker::inst().Stop();
    std::multiset<std::string> got;
    for (const auto& n : Received(server)) got.insert(n);
    EXPECT_EQ(got, (std::multiset<std::string>{"ahead", "e0", "e1", "e2", "x"}));
}

// Headless frames wait for the worker lane only: a collector or a remote configuration that never
// answers holds no frame, and the stop keeps its deadline.
TEST_F(UploadTest, AServerThatNeverAnswersHoldsNoFrameAndNoStop) {
    testing_support::LocalHttpServer server;
    SdkSettings s;
    s.analytics_url = server.Url("/stall/collect");
    s.analytics_batch_seconds = 0;
    SdkSettings::Set(s);
    engine::Application::setHeadless(true);
    SdkWorker::inst().Start();
    Log(0, 1);
    ASSERT_TRUE(WaitFor([&] { return server.Hits("/stall/collect") >= 1; }));
    const auto begin = std::chrono::steady_clock::now();
    for (int frame = 1; frame <= 30; ++frame)
        engine::Runtime::inst().Tick(1.0f / 60.0f, static_cast<float>(frame) / 60.0f);
    SdkWorker::inst().Stop();
    const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    EXPECT_LT(took, SdkWorker::STOP_NETWORK_SEC + 2.0);  // the transfer's own limit is 10 s
    engine::Runtime::inst().Shutdown();
    engine::Application::setHeadless(false);
    server.Release();
}

}  // namespace
