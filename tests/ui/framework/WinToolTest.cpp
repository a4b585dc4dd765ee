/*
 * Checks the helper that collects window descriptions by package, registers them with the window
 * manager, and offers ready-made openers for standard windows. Packages are added first and wait;
 * the first RegisterWindows call binds and registers them, and from then on an added package is
 * registered immediately. The captured log serves as evidence throughout, since the manager warns
 * about a double or a missing registration.
 */
#include "WindowTestSupport.h"
#include "ui/framework/WinTool.h"

namespace ui::test {
namespace {

using engine::LogLevel;
using engine::gui::test::LogCapture;

class WinToolTest : public WindowTest {
protected:
    // The packages a case added stay with the tool, which the process keeps; they go with the case.
    void TearDown() override {
        WinTool::RemoveWindowPackage("WinDialog");
        WindowTest::TearDown();
    }
};

TEST_F(WinToolTest, RegisterWindowsBindsAndRegistersEachPackageOnce) {
    int binds = 0;
    WinTool::AddWindowPackage(
        {[&] { ++binds; },
         "WinDialog",
         {{WindowId::ASK, Frame("WinDialog", "Dialog"), WindowInfo::WindowType::Of<DialogWindow>()},
          {WindowId::CONFIRM, Frame("WinDialog", "Dialog"), WindowInfo::WindowType::Of<DialogWindow>()}}});
    // Adding alone must not run the binder; that waits for RegisterWindows.
    EXPECT_EQ(binds, 0);
    LogCapture log;
    WinTool::RegisterWindows();
    WinTool::RegisterWindows();
    EXPECT_EQ(binds, 1);
    // The manager warns when an id is registered twice, so an empty log shows that the second call
    // skipped the package, just as the bind count does.
    EXPECT_TRUE(log.lines.empty());
    const WindowInfo* info = WindowManager::GetWindowInfo(WindowId::CONFIRM);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->packageName, "WinDialog");
    EXPECT_FALSE(info->multiOpen);

    // A package added later is registered at once.
    WinTool::AddWindowPackage(
        {nullptr,
         "WinFull",
         {{WindowId::PRELOAD, Frame("WinFull", "Full"), WindowInfo::WindowType::Of<PageWindow>()}}});
    // No further RegisterWindows call was made, so this opens only if adding the package
    // registered it. The null binder shows that a package may come without one.
    WindowManager::Open(WindowId::PRELOAD);
    EXPECT_EQ(Lists(WindowId::PRELOAD), "-o-");
}

// The standard openers reach ids this game leaves unregistered: each only warns.
TEST_F(WinToolTest, TheOpenersOfUnregisteredWindowsOnlyWarn) {
    struct Case {
        const char* what;
        std::function<void()> call;
        const char* warning;  // none: silent
    };
    // Openers that try to open a window name its id in the warning. Unblocking touches with no
    // blocker open, and asking, log nothing.
    const Case cases[] = {
        {"confirm", [] { WinTool::ShowConfirm("[b]x[/b]", "t"); }, "@WindowManager unregister CONFIRM"},
        {"flash tip", [] { WinTool::FlashTip("tip"); }, "@WindowManager unregister FLASH_TIP"},
        {"blink", [] { WinTool::Blink([] {}); }, "@WindowManager unregister WIN_SWEEP"},
        {"block", [] { WinTool::BlockTouch(true); }, "@WindowManager unregister TOUCH_BLOCK"},
        {"unblock", [] { WinTool::BlockTouch(false); }, nullptr},
        {"ask",
         [] {
             WinTool::ShowAsk(
                 "x", [] {}, [] {});
         },
         nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LogCapture log;
        c.call();
        // A null warning means the call must stay silent; it is handled first because the text
        // comparison below needs a real string.
        if (!c.warning) {
            EXPECT_TRUE(log.lines.empty());
            continue;
        }
        // ASSERT guards the index below, but it also ends the whole test, so rows after a failing
        // one don't run.
        ASSERT_EQ(log.lines.size(), 1u);
        EXPECT_EQ(log.lines[0].level, LogLevel::Warning);
        EXPECT_EQ(log.lines[0].text, c.warning);
    }
}

TEST_F(WinToolTest, ShowConfirmHandsItsTextsToTheWindow) {
    RegisterDialog(WindowId::CONFIRM);
    WinTool::ShowConfirm("body", "title");
    auto w = Get(WindowId::CONFIRM);
    ASSERT_NE(w, nullptr);
    // The texts travel as std::any in the order body, title. any_cast needs the exact type, so
    // they must be stored as std::string; a stored char pointer would throw here.
    ASSERT_EQ(w->ctorValues.size(), 2u);
    EXPECT_EQ(std::any_cast<std::string>(w->ctorValues[0]), "body");
    EXPECT_EQ(std::any_cast<std::string>(w->ctorValues[1]), "title");
}

}  // namespace
}  // namespace ui::test
