/*
 * Checks how UI packages get loaded, shared, removed and retried, and how world points map to UI
 * points. The fixture swaps in a bundle source that only records: a load request lands in two
 * parallel vectors, and a case later completes it by index with a bundle packed in memory from
 * test data. That gap lets a case look at the state while a load is still in flight. Cases that
 * call Init4ABMode with two nulls drop that source, and their loads finish before the call
 * returns.
 */
#include <fstream>
#include <sstream>

#include "WindowTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/scene3d/Camera.h"
#include "engine/scene3d/Screen.h"
#include "foundation/assets/AssetBundle.h"
#include "ui/framework/UIABandleProxy.h"

namespace ui::test {
namespace {

using engine::LogLevel;
using engine::gui::UIPackage;
using engine::gui::test::LogCapture;

// Reads in binary mode so the bytes reach the bundle unchanged. A file that can't be opened gives
// an empty vector and no error here, so a wrong name shows up only later, when the package is
// added.
std::vector<uint8_t> FileBytes(const std::string& name) {
    std::ifstream in(std::string(WRECKCREW_TEST_DATA) + "/ui/UI/" + name, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    const std::string s = ss.str();
    return {s.begin(), s.end()};
}

// A bundle source that delivers when the test says so: packages whose name starts with "Win" come
// from bundles.
class UIToolTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        // rfind with start position 0 can match only at the very beginning, which makes it a
        // prefix test: "WinFull" comes from a bundle, "Nope" doesn't.
        UITool::Init4ABMode([](const std::string& name) { return name.rfind("Win", 0) == 0; },
                            [this](const std::string& name, UITool::BandleLoaded done) {
                                // The two vectors grow together, so the index of a name in
                                // requests is also the index of its callback in pending.
                                requests.push_back(name);
                                pending.push_back(std::move(done));
                            });
    }
    void TearDown() override {
        // The loader captures this, while UITool's functions are static and outlive the fixture;
        // it has to be dropped before the fixture goes.
        UITool::Init4ABMode(nullptr, nullptr);
        WindowTest::TearDown();
    }
    // The package's description as "<name>_fui.json", with the images it names.
    static std::shared_ptr<foundation::AssetBundle> Bundle(const std::string& name,
                                                           const std::vector<std::string>& images = {}) {
        // The file on disk is "<name>.json", but the entry inside the bundle carries the "_fui"
        // suffix that the loader looks for. Images keep their file name as entry name.
        foundation::AssetBundle::Entries entries{{name + "_fui.json", FileBytes(name + ".json")}};
        for (const std::string& i : images) entries.push_back({i, FileBytes(i)});
        std::string error;
        auto bundle = foundation::AssetBundle::LoadFromMemory(foundation::AssetBundle::Pack(entries), error);
        // EXPECT is needed here, as the ASSERT macros work only in functions that return void. A
        // failed load therefore still returns null to the caller.
        EXPECT_NE(bundle, nullptr) << error;
        return bundle;
    }
    // Completes request i. The callback is moved out before it runs, because it may start another
    // load, and a push into pending could move the vector's storage under it. The emptied slot
    // stays, so later indexes keep their meaning; an index that was never requested throws from
    // at().
    void Deliver(size_t i, std::shared_ptr<foundation::AssetBundle> bundle, const std::string& name) {
        auto done = std::move(pending.at(i));
        done(std::move(bundle), name);
    }
    std::vector<std::string> requests;
    std::vector<UITool::BandleLoaded> pending;
};

// Four loads of one package make one request. Callbacks are told apart by the Callback object: a
// is passed twice and runs once, b runs after it, and the load without a callback adds nothing to
// the list.
TEST_F(UIToolTest, LoadsInFlightMergeAndCallBackInRequestOrder) {
    std::vector<std::string> calls;
    const UITool::Callback a([&] { calls.push_back("a"); });
    const UITool::Callback b([&] { calls.push_back("b"); });
    UITool::LoadUIPackage("WinFull", a, true, "");
    UITool::LoadUIPackage("WinFull", b, true, "");
    UITool::LoadUIPackage("WinFull", a, true, "");  // the same callee: once
    UITool::LoadUIPackage("WinFull", true);
    EXPECT_EQ(requests, std::vector<std::string>{"WinFull"});
    EXPECT_FALSE(UITool::HasLoaded("WinFull"));
    Deliver(0, Bundle("WinFull"), "WinFull");
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b"}));
    EXPECT_TRUE(UITool::HasLoaded("WinFull"));
    ASSERT_NE(UIPackage::GetByName("WinFull"), nullptr);
    UITool::LoadUIPackage("WinFull", b, true, "");  // added: at once
    EXPECT_EQ(calls.back(), "b");
    EXPECT_EQ(requests.size(), 1u);
}

// RegisterPage also uses "WinFull", so the second window joins the load the first one started.
// Both read "i--" while they wait; the one delivery then opens them in the order they were asked
// for.
TEST_F(UIToolTest, TwoWindowsOfOnePackageOpenTogetherFromOneLoad) {
    RegisterPage(WindowId::PRELOAD);
    WindowManager::Register(WindowId::GAME_MAIN, "WinFull", nullptr, Frame("WinFull", "Full"),
                            WindowInfo::WindowType::Of<PageWindow>(), false);
    std::vector<WindowId> opened;
    WindowManager::AddOpenListener([&](WindowId id, const std::vector<std::any>&) { opened.push_back(id); });
    WindowManager::Open(WindowId::PRELOAD);
    WindowManager::Open(WindowId::GAME_MAIN);
    EXPECT_EQ(Lists(WindowId::PRELOAD), "i--");
    EXPECT_EQ(Lists(WindowId::GAME_MAIN), "i--");
    EXPECT_EQ(requests.size(), 1u);
    Deliver(0, Bundle("WinFull"), "WinFull");
    EXPECT_EQ(opened, (std::vector<WindowId>{WindowId::PRELOAD, WindowId::GAME_MAIN}));
    EXPECT_EQ(Lists(WindowId::GAME_MAIN), "-o-");
    EXPECT_EQ(Get<PageWindow>(WindowId::GAME_MAIN)->contentPane()->resourceURL(), "ui://wful01p1");
}

TEST_F(UIToolTest, ABundlesPackageBringsItsImages) {
    UITool::LoadUIPackage("WinSheet", true);
    Deliver(0, Bundle("WinSheet", {"coin.png"}), "WinSheet");
    EXPECT_TRUE(UITool::HasLoaded("WinSheet"));
    auto coin = UIPackage::CreateObject<GComponent>("WinSheet", "Coin");
    ASSERT_NE(coin, nullptr);
    EXPECT_NE(coin->GetChild("imgCoin"), nullptr);

    LogCapture log;
    UITool::LoadUIPackage("WinBroken", true);
    // This is the second request of the case, hence index 1. The bundle itself is valid but holds
    // WinSheet's description, so the lookup under the other name fails, an error is logged and the
    // package doesn't count as loaded.
    Deliver(1, Bundle("WinSheet"), "WinBroken");  // no "WinBroken_fui.json" inside
    EXPECT_FALSE(UITool::HasLoaded("WinBroken"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "WinBroken_fui.json"));
}

TEST_F(UIToolTest, RemoveAllPackageKeepsThePersistentOnesAndAWindowLoadsItsPackageAgain) {
    UITool::Init4ABMode(nullptr, nullptr);
    // Passing false makes the package persistent; the one a window loads for itself is not.
    UITool::LoadUIPackage("WinDialog", false);
    RegisterPage(WindowId::PRELOAD);
    WindowManager::Open(WindowId::PRELOAD);
    EXPECT_TRUE(UITool::HasLoaded("WinFull"));
    EXPECT_TRUE(UITool::IsPersistent("WinDialog"));
    EXPECT_FALSE(UITool::IsPersistent("WinFull"));
    WindowManager::Close(WindowId::PRELOAD);

    // The window is closed first, so no open window uses WinFull when it goes. The later Open
    // finds the package gone and loads it again.
    UITool::RemoveAllPackage();
    EXPECT_TRUE(UITool::HasLoaded("WinDialog"));
    EXPECT_FALSE(UITool::HasLoaded("WinFull"));
    EXPECT_EQ(UIPackage::GetByName("WinFull"), nullptr);
    EXPECT_NE(UIPackage::GetByName("WinDialog"), nullptr);

    WindowManager::Open(WindowId::PRELOAD);
    EXPECT_TRUE(UITool::HasLoaded("WinFull"));
    ASSERT_NE(Get<PageWindow>(WindowId::PRELOAD)->contentPane(), nullptr);
    // Removing by name takes a persistent package too; only the sweep over all packages spares it.
    UITool::RemovePackage("WinDialog");
    EXPECT_FALSE(UITool::HasLoaded("WinDialog"));
}

// The callback runs on failure as well, so a caller must ask HasLoaded to learn the outcome. Two
// calls and two errors show that a failure isn't remembered.
TEST_F(UIToolTest, AMissingPackageCallsBackButIsNotAddedSoALaterLoadTriesAgain) {
    UITool::Init4ABMode(nullptr, nullptr);
    LogCapture log;
    int calls = 0;
    UITool::LoadUIPackage("Nope", UITool::Callback([&] { ++calls; }), true, "");
    UITool::LoadUIPackage("Nope", UITool::Callback([&] { ++calls; }), true, "");
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(UITool::HasLoaded("Nope"));
    int errors = 0;
    for (const auto& l : log.lines)
        errors += l.level == LogLevel::Error && l.text.find("UI/Nope") != std::string::npos;
    EXPECT_EQ(errors, 2);
}

TEST_F(UIToolTest, TheProxyNamesBundlesAfterTheirPackages) {
    UIABandleProxy& proxy = UIABandleProxy::inst();
    proxy.AppendSpecialKey("GameMain");
    struct Case {
        const char* bundle;
        const char* package;
    };
    // A special key restores capitals inside a name, "gamemain" to "GameMain". Without one,
    // "preload" gets only its first letter raised, and an empty name stays empty.
    const Case cases[] = {{"gamemain", "GameMain"}, {"preload", "Preload"}, {"", ""}};
    for (const Case& c : cases) EXPECT_EQ(proxy.AbName2PackName(c.bundle), c.package) << c.bundle;
    EXPECT_FALSE(proxy.UseBandleMode("GameMain"));
}

TEST_F(UIToolTest, WorldPointsMapToUIPointsAndBack) {
    using engine::Vector2;
    using engine::Vector3;
    // The screen gets the size of the UI root, so pixels and UI units agree and the centre is
    // (360, 640).
    engine::Screen::SetSize(720, 1280);
    EXPECT_EQ(UITool::WorldPosToUIGlobalPos({0, 0, 10}), Vector3());  // no main camera
    engine::GameObject* g = engine::GameObject::Create("Camera");
    g->setTag("MainCamera");
    engine::Camera* cam = g->AddComponent<engine::Camera>();

    const Vector3 ahead = UITool::WorldPosToUIGlobalPos({0, 0, 10});
    EXPECT_NEAR(ahead.x, 360, 1e-3f);
    EXPECT_NEAR(ahead.y, 640, 1e-3f);
    EXPECT_NEAR(ahead.z, 10, 1e-3f);
    const Vector3 up = UITool::WorldPosToUIGlobalPos({0, 1, 10});
    EXPECT_LT(up.y, 640);  // up in the world is up on the screen: smaller UI y
    // For a point behind the camera the projected screen point is negated before y is flipped: x
    // becomes -screen.x and y becomes 1280 - (-screen.y). The negative z is what tells a caller
    // that the point is behind.
    const Vector3 behind = UITool::WorldPosToUIGlobalPos({1, 1, -10});
    const Vector3 screen = cam->WorldToScreenPoint({1, 1, -10});
    EXPECT_LT(behind.z, 0);
    EXPECT_NEAR(behind.x, -screen.x, 1e-3f);  // mirrored
    EXPECT_NEAR(behind.y, 1280 + screen.y, 1e-3f);

    // A UI point has no depth, so the way back needs the distance of 10 that the forward mapping
    // returned as z.
    const Vector3 back = UITool::UIGlobalPosToWorldPos({up.x, up.y}, 10);
    EXPECT_LT(Vector3::Distance(back, {0, 1, 10}), 1e-3f);
    auto panel = std::make_shared<GComponent>();
    panel->SetXY(100, 200);
    engine::gui::GRoot::inst().AddChild(panel);
    // The panel sits at (100, 200) under the root, so its local point is the global one less that
    // offset.
    const Vector2 local = UITool::WorldPosToUILocalPos(*panel, {0, 1, 10});
    EXPECT_NEAR(local.x, up.x - 100, 1e-3f);
    EXPECT_NEAR(local.y, up.y - 200, 1e-3f);
    EXPECT_LT(Vector3::Distance(UITool::UILocalPosToWorldPos(*panel, local, 10), {0, 1, 10}), 1e-3f);
    engine::Runtime::inst().Shutdown();
}

}  // namespace
}  // namespace ui::test
