/*
 * Checks how UIStacker manages stacked windows: which full-screen window shows, how tall it is
 * beside a bottom banner, and which active-state name is reported. The tests register window ids,
 * open them through WindowManager and read back what the page windows recorded or what the
 * callbacks collected. Much of the setup is static (the banner height, the adapt flag, the hooks),
 * so it is set before the step that reads it and put back afterwards.
 */
#include "WindowTestSupport.h"
#include "ui/framework/UIStacker.h"

namespace ui::test {
namespace {

class UIStackerTest : public WindowTest {
protected:
    // These statics outlive the fixture, and a leftover banner height or hook would change the
    // windows of the next test. They are restored before the base class tears down.
    void TearDown() override {
        OcclusionFullWinExtend::FixBottomHeight = 0;
        PageWindow::adapt = false;
        PageWindow::initHook = nullptr;
        WindowTest::TearDown();
    }
};

TEST_F(UIStackerTest, OnlyTheTopmostFullScreenWindowThatIsNotClosingShows) {
    RegisterPage(WindowId::PRELOAD);
    RegisterPage(WindowId::GAME_MAIN);
    RegisterDialog(WindowId::ASK);
    WindowManager::Open(WindowId::PRELOAD);
    WindowManager::Open(WindowId::GAME_MAIN);
    WindowManager::Open(WindowId::ASK);  // a dialog above them takes no part
    auto lower = Get<PageWindow>(WindowId::PRELOAD);
    auto upper = Get<PageWindow>(WindowId::GAME_MAIN);

    UIStacker::OcclusionFullWinUpdate(false);
    // The records are compared whole: three opens and one update may leave each page with a single
    // entry, where true means shown.
    EXPECT_EQ(upper->occlusion, std::vector<bool>{true});
    EXPECT_EQ(lower->occlusion, std::vector<bool>{false});
    EXPECT_FALSE(lower->visible());

    // With true, even the topmost page is told to hide. The close below must therefore bring about
    // an update of its own for the lower page to show again.
    UIStacker::OcclusionFullWinUpdate(true);
    EXPECT_EQ(upper->occlusion.back(), false);
    EXPECT_EQ(lower->occlusion.back(), false);

    upper->Close();  // marks itself closing: the one below shows before it goes
    EXPECT_EQ(lower->occlusion.back(), true);
    EXPECT_TRUE(lower->visible());
    EXPECT_TRUE(upper->isDisposed());
    EXPECT_EQ(Lists(WindowId::GAME_MAIN), "---");
}

TEST_F(UIStackerTest, ARefusedCloseLeavesTheWindowAmongTheFullScreenOnes) {
    RegisterPage(WindowId::PRELOAD);
    RegisterPage(WindowId::GAME_MAIN);
    WindowManager::Open(WindowId::PRELOAD);
    auto lower = Get<PageWindow>(WindowId::PRELOAD);
    engine::gui::test::LogCapture log;
    // Set only after PRELOAD is open, so it acts on GAME_MAIN alone.
    PageWindow::initHook = [](PageWindow& w) { w.Close(); };  // during the first show: refused
    WindowManager::Open(WindowId::GAME_MAIN);
    PageWindow::initHook = nullptr;
    auto upper = Get<PageWindow>(WindowId::GAME_MAIN);
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Warning, "@WindowManager can't close opening window GAME_MAIN"));
    // Had the refused close left its closing mark, the update would pass over this window and show
    // the lower one instead.
    EXPECT_FALSE(upper->IsOnClosing());
    EXPECT_EQ(upper->occlusion.back(), true);
    EXPECT_EQ(lower->occlusion.back(), false);
}

// With the 70-unit banner, a full-screen window that adapts is 70 units shorter than the root; one
// that ignores adaptation keeps the root's height.
TEST_F(UIStackerTest, AdaptingWindowsLeaveTheBannersHeightFree) {
    struct Case {
        bool adapt;
        float banner;
        float height;
    };
    const Case cases[] = {{true, 70, 1210}, {true, 0, 1280}, {false, 70, 1280}};
    RegisterPage(WindowId::PRELOAD);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.adapt) + " " + std::to_string(c.banner));
        // Both settings come before the open, because the size is checked straight after it with
        // no call to AdaptWinValidateSize. Closing at the end of each round makes the next open
        // size the page again: 1280 − 70 = 1210.
        PageWindow::adapt = c.adapt;
        OcclusionFullWinExtend::FixBottomHeight = c.banner;
        WindowManager::Open(WindowId::PRELOAD);
        auto page = Get<PageWindow>(WindowId::PRELOAD);
        EXPECT_EQ(page->size(), engine::Vector2(720, c.height));
        EXPECT_EQ(page->contentPane()->size(), page->size());
        WindowManager::Close(WindowId::PRELOAD);
    }

    // The banner comes and goes while the window shows.
    PageWindow::adapt = true;
    OcclusionFullWinExtend::FixBottomHeight = 0;
    WindowManager::Open(WindowId::PRELOAD);
    auto page = Get<PageWindow>(WindowId::PRELOAD);
    OcclusionFullWinExtend::FixBottomHeight = 70;
    UIStacker::AdaptWinValidateSize();
    EXPECT_EQ(page->height(), 1210);
    OcclusionFullWinExtend::FixBottomHeight = 0;
    UIStacker::AdaptWinValidateSize();
    EXPECT_EQ(page->height(), 1280);
}

TEST_F(UIStackerTest, TheActiveStateNamesTheTopVisibleGameWindowOrTheGameState) {
    RegisterDialog(WindowId::GAME_MAIN);
    std::vector<std::string> changes;
    UIStacker::OnActiveChange = [&](const std::string& name) { changes.push_back(name); };
    // These two hooks let window opens and closes reach UIStacker, so the test need not call
    // UpdateActiveState after them.
    WindowExtend::calleeWindowOpen = UIStacker::OnWindowOpen;
    WindowExtend::calleeWindowClose = UIStacker::OnWindowClose;

    UIStacker::UpdateActiveState();
    EXPECT_EQ(UIStacker::CurStateName(), "NONE");
    UIStacker::UpdateUIState(std::string("LEVEL"));
    WindowManager::Open(WindowId::GAME_MAIN);
    EXPECT_EQ(UIStacker::CurActiveState(), "WIN_GAME_MAIN");
    // Hiding a window this way adds no entry to the changes, though the query for the top visible
    // window sees it at once.
    Get(WindowId::GAME_MAIN)->SetVisible(false);
    EXPECT_EQ(UIStacker::GRootTopVisibleWin(), nullptr);
    Get(WindowId::GAME_MAIN)->SetVisible(true);
    WindowManager::Close(WindowId::GAME_MAIN);
    UIStacker::UpdateUIState(7);
    UIStacker::UpdateActiveState();  // unchanged: no call

    // The change callback holds the local vector by reference, so it must be gone before this
    // function returns and teardown runs.
    WindowExtend::calleeWindowOpen = nullptr;
    WindowExtend::calleeWindowClose = nullptr;
    UIStacker::OnActiveChange = nullptr;
    // A closed window has left the stage when it tells about its close.
    EXPECT_EQ(changes, (std::vector<std::string>{"STATE_NONE", "STATE_LEVEL", "WIN_GAME_MAIN", "STATE_LEVEL",
                                                 "STATE_7"}));
}

}  // namespace
}  // namespace ui::test
