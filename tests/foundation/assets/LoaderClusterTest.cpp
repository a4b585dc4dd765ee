/*
 * Runs LoaderCluster against a local HTTP server whose routes answer, fail, stall or hold a
 * request until it is released. Tests queue URLs with named callbacks, pump frames until a
 * condition holds, then compare what was heard with the hits the server counted. That covers
 * merging, the limit of two running requests, retries, timeouts, cancelling, headers and saving
 * downloads. The cluster is a singleton, so the fixture resets its timeout and shuts the runtime
 * down around each test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/core/FileRoots.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "foundation/assets/AssetFileUtil.h"
#include "foundation/assets/LoaderCluster.h"
#include "foundation/support/FramePump.h"
#include "foundation/support/TempDir.h"
#include "support/LocalHttpServer.h"

using namespace foundation;
using testing_support::PumpUntil;

namespace {
// One callback that ran: the name it was registered under and the bytes it got, null for a
// failure. The order in the vector is the order of the calls.
struct Heard {
    std::string who;
    Bytes bytes;
};

class LoaderClusterTest : public ::testing::Test {
protected:
    // Set again for each test, because one of them lowers the timeout on the shared instance to
    // 0.15.
    void SetUp() override { LoaderCluster::inst().SetRequestTimeout(5); }
    void TearDown() override { engine::Runtime::inst().Shutdown(); }

    // A callback that notes who heard what; equal for the same name.
    DelegateDef::calleeBytes2Void Note(const std::string& who) {
        // The callback is built once per name and kept, so asking for the name again yields one
        // that compares equal. Both merging duplicates and Cancel depend on that.
        auto it = notes_.find(who);
        if (it == notes_.end()) {
            it = notes_
                     .emplace(who, DelegateDef::calleeBytes2Void([this, who](Bytes b) {
                                  heard.push_back({who, b});
                              }))
                     .first;
        }
        return it->second;
    }
    static std::string Text(const Bytes& b) { return b ? std::string(b->begin(), b->end()) : "<null>"; }

    testing_support::LocalHttpServer server;
    std::vector<Heard> heard;
    std::map<std::string, DelegateDef::calleeBytes2Void> notes_;
};
}  // namespace

TEST_F(LoaderClusterTest, CallbacksForOneUrlAreMergedAndCalledInOrder) {
    auto& c = LoaderCluster::inst();
    std::string url = server.Url("/ok/a");
    c.Load(url, Note("first"));
    c.Load(url, Note("second"));
    c.Load(url, Note("first"));  // held once
    ASSERT_TRUE(PumpUntil([&] { return heard.size() >= 2 && c.activeCount() == 0; }));
    // Two callbacks are already in; the extra frames give an unwanted third one time to appear.
    testing_support::Frames(3);
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[0].who, "first");
    EXPECT_EQ(heard[1].who, "second");
    EXPECT_EQ(Text(heard[0].bytes), "body of a");
    // Compares the pointers, so both callbacks must have received the same byte array.
    EXPECT_EQ(heard[0].bytes, heard[1].bytes);  // one answer shared
}

TEST_F(LoaderClusterTest, AtMostTwoRequestsRunAtOnce) {
    auto& c = LoaderCluster::inst();
    for (const char* n : {"a", "b", "c"}) c.Load(server.Url(std::string("/slow/") + n), Note(n));
    // Waits until both requests have arrived at the server, which holds them until Release. Both
    // slots are then certainly taken while the counts are checked.
    ASSERT_TRUE(PumpUntil([&] { return server.Hits("/slow/a") + server.Hits("/slow/b") == 2; }));
    EXPECT_EQ(c.activeCount(), 2u);
    EXPECT_TRUE(c.IsLoading(server.Url("/slow/a")));
    EXPECT_TRUE(c.IsLoading(server.Url("/slow/b")));
    EXPECT_FALSE(c.IsLoading(server.Url("/slow/c")));
    EXPECT_EQ(c.pendingCount(), 1u);
    EXPECT_EQ(server.Hits("/slow/c"), 0);
    server.Release();
    ASSERT_TRUE(PumpUntil([&] { return heard.size() == 3; }));
    // Once released, the three may finish in any order; c only ever started after a slot came free.
    std::vector<std::string> who;
    for (auto& h : heard) who.push_back(h.who);
    // Sorted because the finishing order is not fixed; the comparison checks who was called, not
    // when.
    std::sort(who.begin(), who.end());
    EXPECT_EQ(who, (std::vector<std::string>{"a", "b", "c"}));
    for (auto& h : heard) EXPECT_EQ(Text(h.bytes), "body of " + h.who);
    EXPECT_EQ(c.activeCount(), 0u);
}

TEST_F(LoaderClusterTest, AFailingUrlIsTriedFourTimesThenEveryCallbackGetsNullOnce) {
    auto& c = LoaderCluster::inst();
    std::string url = server.Url("/fail/x");
    c.Load(url, Note("a"));
    // This callback form also receives the URL, which is recorded after "b:" to check that the
    // right one is passed on.
    c.Load(server.Url("/fail/x"), DelegateDef::calleeStrBytes2Void([this](std::string u, Bytes b) {
               heard.push_back({"b:" + u, b});
           }));
    ASSERT_TRUE(PumpUntil([&] { return heard.size() >= 2 && c.activeCount() == 0; }));
    testing_support::Frames(5);
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[0].who, "a");
    EXPECT_EQ(heard[1].who, "b:" + url);
    EXPECT_EQ(heard[0].bytes, nullptr);
    EXPECT_EQ(heard[1].bytes, nullptr);
    // Both callbacks were added before the first try, so one loader served them (a second one,
    // started for the re-queued URL, has nobody left to call).
    EXPECT_EQ(server.Hits("/fail/x") % 4, 0);
    // The remainder check alone would accept zero hits; together the two allow 4 or 8 but no
    // broken-off round of tries.
    EXPECT_GE(server.Hits("/fail/x"), 4);
}

TEST_F(LoaderClusterTest, AnHttpErrorFailsWithoutRetries) {
    auto& c = LoaderCluster::inst();
    c.Load(server.Url("/missing/x"), Note("a"));
    ASSERT_TRUE(PumpUntil([&] { return !heard.empty() && c.activeCount() == 0; }));
    EXPECT_EQ(heard[0].bytes, nullptr);
    // The server did answer, so the error is final: one hit, against four for the /fail route.
    EXPECT_EQ(server.Hits("/missing/x"), 1);
}

TEST_F(LoaderClusterTest, StalledRequestsTimeOutAndFreeTheirSlots) {
    auto& c = LoaderCluster::inst();
    // Short, because each stalled URL has to run into it four times: about 4 x 0.15 = 0.6 before
    // its slot comes free for "c".
    c.SetRequestTimeout(0.15);
    c.Load(server.Url("/stall/a"), Note("a"));
    c.Load(server.Url("/stall/b"), Note("b"));
    c.Load(server.Url("/ok/c"), Note("c"));
    ASSERT_TRUE(PumpUntil([&] { return heard.size() == 3; }));
    // Looked up by name, since either stalled request may give up first.
    std::map<std::string, std::string> got;
    for (auto& h : heard) got[h.who] = Text(h.bytes);
    EXPECT_EQ(got["a"], "<null>");
    EXPECT_EQ(got["b"], "<null>");
    EXPECT_EQ(got["c"], "body of c");
    EXPECT_EQ(server.Hits("/stall/a"), 4);
}

TEST_F(LoaderClusterTest, CancellingTheLastCallbackWithdrawsAWaitingUrl) {
    auto& c = LoaderCluster::inst();
    c.Load(server.Url("/slow/a"), Note("a"));
    c.Load(server.Url("/slow/b"), Note("b"));
    c.Load(server.Url("/ok/c"), Note("c"));
    c.Load(server.Url("/ok/c"), Note("c2"));
    // "c2" still wants the URL, so it stays queued. The pending count is one here although two
    // callbacks were added, as it counts URLs and not callbacks.
    c.Cancel(server.Url("/ok/c"), Note("c"));
    EXPECT_EQ(c.pendingCount(), 1u);
    c.Cancel(server.Url("/ok/c"), Note("c2"));
    EXPECT_EQ(c.pendingCount(), 0u);
    // Released after the cancelling, so that "/ok/c" cannot get a slot while it is still queued.
    server.Release();
    ASSERT_TRUE(PumpUntil([&] { return heard.size() == 2 && c.activeCount() == 0; }));
    testing_support::Frames(3);
    // The withdrawn URL must never have reached the server, even once both slots were free.
    EXPECT_EQ(server.Hits("/ok/c"), 0);
    EXPECT_EQ(heard.size(), 2u);
}

TEST_F(LoaderClusterTest, HeadersAreAddedWhenTheUrlAsksForThem) {
    auto& c = LoaderCluster::inst();
    auto* ticker = engine::GameObject::Create("ticker")->AddComponent<engine::Component>();
    // The first function supplies the headers and the second decides by URL whether they are sent.
    // The route answers with the value of the header it names, so the body shows what was
    // received.
    c.Init(
        ticker,
        [](std::string) {
            return std::map<std::string, std::string>{{"X-Token", "t0k3n"}};
        },
        [](std::string url) { return url.find("/header/") != std::string::npos; });
    c.Load(server.Url("/header/X-Token"), Note("h"));
    ASSERT_TRUE(PumpUntil([&] { return !heard.empty(); }));
    EXPECT_EQ(Text(heard[0].bytes), "t0k3n");
    // The hooks would otherwise stay on the shared instance and reach the tests that follow.
    c.Init(nullptr, nullptr, nullptr);
}

TEST_F(LoaderClusterTest, ARequestOutlivesItsTicker) {
    auto& c = LoaderCluster::inst();
    auto* tickerObj = engine::GameObject::Create("ticker");
    c.Init(tickerObj->AddComponent<engine::Component>(), nullptr, nullptr);
    c.Load(server.Url("/slow/a"), Note("a"));
    // Makes sure the request is under way, so that the ticker is destroyed in the middle of it and
    // not before it starts.
    ASSERT_TRUE(PumpUntil([&] { return server.Hits("/slow/a") == 1; }));
    engine::DestroyImmediate(tickerObj);
    server.Release();
    ASSERT_TRUE(PumpUntil([&] { return !heard.empty(); }));
    EXPECT_EQ(Text(heard[0].bytes), "body of a");
    EXPECT_EQ(c.activeCount(), 0u);
}

TEST_F(LoaderClusterTest, DownloadsSaveNonEmptyAnswers) {
    testing_support::TempDir data("download");
    engine::FileRoots::SetPersistentDataPath(data.path());
    // A starting value the server does not send, so the wait below can tell that the callback ran.
    std::string text = "<none>";
    AssetFileUtil::DownloadText(
        server.Url("/ok/t"), [&](std::string s) { text = s; }, "cache/t.txt");
    std::vector<std::string> fileUrls;
    // Starts non-null, so the null check proves that the failed download called back with null.
    Bytes fileBytes = MakeBytes("x");
    int warnings = 0;
    int l = engine::Log::AddListener([&](engine::LogLevel lv, std::string_view s) {
        if (lv == engine::LogLevel::Warning && s == "Fail 2 load") ++warnings;
    });
    AssetFileUtil::DownloadFile(server.Url("/missing/f"),
                                DelegateDef::calleeStrBytes2Void([&](std::string u, Bytes b) {
                                    fileUrls.push_back(u);
                                    fileBytes = b;
                                }),
                                "cache/f.bin");
    ASSERT_TRUE(PumpUntil([&] { return text != "<none>" && !fileUrls.empty(); }));
    engine::Log::RemoveListener(l);
    EXPECT_EQ(text, "body of t");
    EXPECT_EQ(AssetFileUtil::ReadStrFromLocal("cache/t.txt", false, false), "body of t");
    EXPECT_EQ(fileBytes, nullptr);
    EXPECT_EQ(warnings, 1);
    // A failed download must not leave an empty file behind, which a later read could take for a
    // cached answer.
    EXPECT_FALSE(std::filesystem::exists(data / "cache/f.bin"));
}
