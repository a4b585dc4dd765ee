/*
 * Checks the window manager's bookkeeping: which windows are opening, open or closing, which
 * instance belongs to an id or uuid, and which requests are refused. Packages load synchronously
 * here, so Open has built and shown the window by the time it returns. Lists gives three marks for
 * an id, "-o-" when open, "-oc" while a hide transition runs and "---" when the manager has let
 * go. A close either disposes of the window or, when its flag is true, only hides it for the next
 * Open. The dialog's counters tell a reused instance from a new one.
 */
#include <cctype>

#include "WindowTestSupport.h"

namespace ui::test {
namespace {

using engine::LogLevel;
using engine::gui::test::LogCapture;

// Adds nothing to the shared fixture; it only gives these cases a suite name of their own.
class WindowManagerTest : public WindowTest {};

TEST_F(WindowManagerTest, OpenLoadsThePackageAndShowsBeforeItReturnsAndASecondOpenMakesNothing) {
    RegisterDialog();
    bool opened = false;
    // The values in the last argument go to the window's constructor, each kept as std::any with
    // its exact type, hence the explicit std::string.
    WindowManager::Open(WindowId::ASK, [&] { opened = true; }, {std::string("value")});
    EXPECT_TRUE(opened);
    EXPECT_TRUE(UITool::HasLoaded("WinDialog"));
    EXPECT_FALSE(UITool::IsPersistent("WinDialog"));
    auto w = Get(WindowId::ASK);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(Lists(WindowId::ASK), "-o-");
    EXPECT_EQ(w->inits, 1);
    EXPECT_EQ(w->shown, 1);
    ASSERT_EQ(w->ctorValues.size(), 1u);
    EXPECT_EQ(std::any_cast<std::string>(w->ctorValues[0]), "value");
    ASSERT_NE(w->contentPane(), nullptr);
    EXPECT_EQ(w->contentPane()->resourceURL(), "ui://wdlg01d1");
    EXPECT_EQ(w->xy(), engine::Vector2(160, 490));  // centred on the 720×1280 root
    EXPECT_EQ(w->windowId(), WindowId::ASK);
    EXPECT_TRUE(WindowManager::HasWindowInStage());
    // A uuid is 32 hex digits without dashes. The cast below matters because isxdigit is undefined
    // for a negative char.
    EXPECT_EQ(w->uuid.size(), 32u);
    for (char c : w->uuid) EXPECT_TRUE(std::isxdigit(static_cast<unsigned char>(c))) << w->uuid;

    LogCapture log;
    WindowManager::Open(WindowId::ASK);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "@WindowManager window has added into stage ASK"));
    // The refusal comes before construction, so the count stays at 1 and the id still maps to the
    // first uuid.
    EXPECT_EQ(DialogWindow::constructed, 1);
    EXPECT_EQ(WindowManager::GetWindows(WindowId::ASK), std::vector<std::string>{w->uuid});

    WindowManager::Close(WindowId::ASK);
    EXPECT_EQ(Lists(WindowId::ASK), "---");
    // The local shared pointer keeps the object readable after the manager has dropped it; the
    // uuid is still used below for the same reason.
    EXPECT_TRUE(w->isDisposed());
    EXPECT_EQ(WindowManager::GetWindow(WindowId::ASK), nullptr);
    EXPECT_EQ(WindowManager::GetWindow(w->uuid), nullptr);
    EXPECT_FALSE(WindowManager::HasWindowInStage());
    WindowManager::Close(w->uuid, false);  // no live window: nothing
}

// Each refused operation warns once and leaves the lists and the instances as they were.
TEST_F(WindowManagerTest, EveryRefusalWarnsOnceAndChangesNothing) {
    // Gives the closing cases a hide transition. No frame runs in this test, so such a window
    // stays in the closing state for as long as the case needs it.
    const auto slowHide = [](DialogWindow& w) { w.fadeOutType = FadeOutType::AlphaOut; };
    // Each row has a window id of its own, because windows left open by one row are not closed
    // before the next. The setup runs before the log is captured, so only the refused call can add
    // lines.
    struct Case {
        const char* what;
        WindowId id;
        std::function<void()> before;  // the state to refuse from
        std::function<void()> refused;
        const char* warning;
        const char* lists;  // afterwards
        size_t instances;
    };
    const Case cases[] = {
        {"registered twice", WindowId::GAME_PLAY, [] { RegisterDialog(WindowId::GAME_PLAY); },
         [] { RegisterDialog(WindowId::GAME_PLAY); }, "@WindowManager registered GAME_PLAY", "---", 0},
        {"not registered", WindowId::MORE_COIN_ASK, [] {},
         [] { WindowManager::Open(WindowId::MORE_COIN_ASK); }, "@WindowManager unregister MORE_COIN_ASK",
         "---", 0},
        {"open while shown", WindowId::SETTING,
         [] {
             RegisterDialog(WindowId::SETTING);
             WindowManager::Open(WindowId::SETTING);
         },
         [] { WindowManager::Open(WindowId::SETTING); }, "@WindowManager window has added into stage SETTING",
         "-o-", 1},
        {"open from OnInit", WindowId::LOBBY,
         [] {
             RegisterDialog(WindowId::LOBBY);
             // The nested Open runs while the outer one, started by the refused step, is still
             // building the window. Only the nested call is refused: the outer one finishes, which
             // is why this row ends open with one instance.
             DialogWindow::initHook = [](DialogWindow&) { WindowManager::Open(WindowId::LOBBY); };
         },
         [] { WindowManager::Open(WindowId::LOBBY); }, "@WindowManager can't open opening window LOBBY",
         "-o-", 1},
        {"open from the constructor", WindowId::MAIN,
         [] {
             RegisterDialog(WindowId::MAIN);
             // configure runs from the dialog's constructor, so this asks for the window even
             // earlier than OnInit does. The id must already count as opening then, or
             // constructing it would recurse.
             DialogWindow::configure = [](DialogWindow&) { WindowManager::Open(WindowId::MAIN); };
         },
         [] { WindowManager::Open(WindowId::MAIN); }, "@WindowManager can't open opening window MAIN", "-o-",
         1},
        {"close from OnInit", WindowId::DIFF_SETTLE,
         [] {
             RegisterDialog(WindowId::DIFF_SETTLE);
             // A close from inside OnInit is dropped, not postponed: the window ends up open.
             DialogWindow::initHook = [](DialogWindow&) { WindowManager::Close(WindowId::DIFF_SETTLE); };
         },
         [] { WindowManager::Open(WindowId::DIFF_SETTLE); },
         "@WindowManager can't close opening window DIFF_SETTLE", "-o-", 1},
        {"open while closing", WindowId::PAUSE,
         [&] {
             RegisterDialog(WindowId::PAUSE);
             DialogWindow::configure = slowHide;
             WindowManager::Open(WindowId::PAUSE);
             WindowManager::Close(WindowId::PAUSE);
         },
         [] { WindowManager::Open(WindowId::PAUSE); }, "@WindowManager can't open closing window PAUSE",
         "-oc", 1},
        {"close while closing", WindowId::DIFF_FAIL,
         [&] {
             RegisterDialog(WindowId::DIFF_FAIL);
             DialogWindow::configure = slowHide;
             WindowManager::Open(WindowId::DIFF_FAIL);
             WindowManager::Close(WindowId::DIFF_FAIL);
         },
         [] { WindowManager::Close(WindowId::DIFF_FAIL, true); },
         "@WindowManager can't close closing window DIFF_FAIL", "-oc", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.before();
        LogCapture log;
        c.refused();
        // Cleared before the next row, whose window would otherwise run this row's nested call in
        // its own constructor or OnInit.
        DialogWindow::configure = nullptr;
        DialogWindow::initHook = nullptr;
        // The text check below reads the first line, so it needs exactly one warning to be there.
        ASSERT_EQ(Warnings(log), 1);
        EXPECT_EQ(log.lines[0].text, c.warning);
        EXPECT_EQ(Lists(c.id), c.lists);
        EXPECT_EQ(WindowManager::GetWindows(c.id).size(), c.instances);
    }
}

TEST_F(WindowManagerTest, OnOpenedRunsWhenTheShowTransitionStartsAndACloseDuringItIsTaken) {
    RegisterDialog();
    DialogWindow::configure = [](DialogWindow& w) { w.fadeInType = FadeInType::ScaleIn; };
    bool opened = false;
    WindowManager::Open(WindowId::ASK, [&] { opened = true; });
    auto w = Get(WindowId::ASK);
    ASSERT_NE(w, nullptr);
    // The callback marks the start of the transition, whereas shown counts its end, which is still
    // 0 after 6 frames or 0.1 s.
    EXPECT_TRUE(opened);
    EXPECT_EQ(Lists(WindowId::ASK), "-o-");
    Frames(6);
    EXPECT_EQ(w->shown, 0);
    EXPECT_LT(w->alpha(), 1.0f);

    WindowManager::Close(WindowId::ASK);
    // A close needn't wait for the show to end. No hide transition is set, so the disposal happens
    // within the call.
    EXPECT_EQ(Lists(WindowId::ASK), "---");
    EXPECT_TRUE(w->isDisposed());
    // One second is well past the 0.5 s the show would have taken, so a leftover tween would have
    // raised the counter by now.
    Frames(60);
    EXPECT_EQ(w->shown, 0);  // the show transition never finishes on a closed window
}

TEST_F(WindowManagerTest, AHideOnlyCloseKeepsTheWindowForTheNextOpen) {
    RegisterDialog();
    WindowManager::Open(WindowId::ASK);
    auto w = Get(WindowId::ASK);
    ASSERT_NE(w, nullptr);
    // A mark on the instance: finding 5 again after the re-show proves that the state was kept.
    w->counter = 5;
    WindowManager::Close(WindowId::ASK, true);
    EXPECT_EQ(Lists(WindowId::ASK), "-o-");
    EXPECT_FALSE(w->isShowing());
    EXPECT_FALSE(w->isDisposed());
    // The stage check looks at visible windows, unlike the open list, where the hidden one
    // remains.
    EXPECT_FALSE(WindowManager::HasWindowInStage());

    bool opened = false;
    WindowManager::Open(WindowId::ASK, [&] { opened = true; }, {std::string("again")});
    EXPECT_TRUE(opened);
    EXPECT_EQ(Get(WindowId::ASK), w);
    EXPECT_TRUE(w->isShowing());
    EXPECT_EQ(w->counter, 5);
    EXPECT_EQ(DialogWindow::constructed, 1);
    // OnInit runs once per instance while OnShown runs for each show, so one-time setup belongs in
    // the former. The new values arrive through the re-show path, because the constructor doesn't
    // run again.
    EXPECT_EQ(w->inits, 1);
    EXPECT_EQ(w->shown, 2);
    ASSERT_EQ(w->reshowValues.size(), 1u);
    EXPECT_EQ(std::any_cast<std::string>(w->reshowValues[0]), "again");
    EXPECT_EQ(Lists(WindowId::ASK), "-o-");
}

TEST_F(WindowManagerTest, ClosingAHiddenWindowCompletesAtOnce) {
    RegisterDialog();
    WindowManager::Open(WindowId::ASK);
    auto w = Get(WindowId::ASK);
    WindowManager::Close(WindowId::ASK, true);

    // A hidden window has no transition to play, so neither close needs a frame. The first leaves
    // everything as it is, the second disposes of the kept instance, and the next Open constructs
    // a second one.
    WindowManager::Close(WindowId::ASK, true);  // hidden already: stays hidden
    EXPECT_EQ(Lists(WindowId::ASK), "-o-");
    EXPECT_FALSE(w->isDisposed());

    WindowManager::Close(WindowId::ASK, false);
    EXPECT_EQ(Lists(WindowId::ASK), "---");
    EXPECT_TRUE(w->isDisposed());
    EXPECT_EQ(WindowManager::GetWindow(WindowId::ASK), nullptr);
    WindowManager::Open(WindowId::ASK);
    EXPECT_EQ(DialogWindow::constructed, 2);
    EXPECT_EQ(Lists(WindowId::ASK), "-o-");
}

TEST_F(WindowManagerTest, MultiOpenWindowsStayOutOfTheListsAndAlwaysCloseFully) {
    RegisterDialog(WindowId::FLASH_TIP, true);
    WindowManager::Open(WindowId::FLASH_TIP);
    WindowManager::Open(WindowId::FLASH_TIP);
    const std::vector<std::string> uuids = WindowManager::GetWindows(WindowId::FLASH_TIP);
    ASSERT_EQ(uuids.size(), 2u);
    EXPECT_NE(uuids[0], uuids[1]);
    // Several instances share the id, so it never enters the open list; they are reached by uuid,
    // or by id through GetWindows, which returns them in the order they were opened.
    EXPECT_EQ(Lists(WindowId::FLASH_TIP), "---");
    const auto windows = WindowManager::GetWindows<DialogWindow>(WindowId::FLASH_TIP);
    ASSERT_EQ(windows.size(), 2u);
    EXPECT_EQ(windows[0]->uuid, uuids[0]);

    LogCapture log;
    // Hiding makes no sense here, as a later Open builds a new instance and would never come back
    // to this one. The flag is overridden: an error is logged and the window is disposed of, while
    // its sibling stays.
    WindowManager::Close(uuids[0], true);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "@WindowExtend multi open window must be dispose when close!"));
    EXPECT_TRUE(windows[0]->isDisposed());
    EXPECT_EQ(WindowManager::GetWindows(WindowId::FLASH_TIP), std::vector<std::string>{uuids[1]});

    WindowManager::Close(WindowId::FLASH_TIP);
    EXPECT_TRUE(WindowManager::GetWindows(WindowId::FLASH_TIP).empty());
    EXPECT_TRUE(windows[1]->isDisposed());
}

TEST_F(WindowManagerTest, AWindowDisposedWithoutACloseLeavesTheRegistry) {
    RegisterDialog();
    WindowManager::Open(WindowId::ASK);
    // Bypasses the manager altogether. The window must still sign off when disposed, or the stale
    // entry would make the next Open fail as already on stage.
    Get(WindowId::ASK)->Dispose();
    EXPECT_EQ(Lists(WindowId::ASK), "---");
    EXPECT_EQ(WindowManager::GetWindow(WindowId::ASK), nullptr);
    WindowManager::Open(WindowId::ASK);
    EXPECT_NE(Get(WindowId::ASK), nullptr);
}

TEST_F(WindowManagerTest, OpenListenersHearEveryShowInOrder) {
    RegisterDialog(WindowId::ASK);
    RegisterDialog(WindowId::CONFIRM);
    std::vector<WindowId> heard;
    // The returned id is the only handle for removal. The listener captures a local vector, so it
    // has to be removed while that vector lives.
    const int id =
        WindowManager::AddOpenListener([&](WindowId w, const std::vector<std::any>&) { heard.push_back(w); });
    WindowManager::Open(WindowId::ASK);
    WindowManager::Open(WindowId::CONFIRM);
    WindowManager::Open(WindowId::CONFIRM);  // refused
    WindowManager::Close(WindowId::ASK, true);
    WindowManager::Open(WindowId::ASK);  // re-shown
    WindowManager::RemoveOpenListener(id);
    WindowManager::Close(WindowId::ASK);
    WindowManager::Open(WindowId::ASK);
    // A refused open and a close are not heard, a re-show is, and the last open comes after the
    // removal.
    EXPECT_EQ(heard, (std::vector<WindowId>{WindowId::ASK, WindowId::CONFIRM, WindowId::ASK}));
}

TEST_F(WindowManagerTest, DescriptionsAreFoundByIdOrByWindowClass) {
    RegisterDialog(WindowId::CONFIRM);
    RegisterPage(WindowId::PRELOAD);
    const WindowInfo* byType = WindowManager::GetWindowInfo(std::type_index(typeid(PageWindow)));
    ASSERT_NE(byType, nullptr);
    EXPECT_EQ(byType->windowId, WindowId::PRELOAD);
    EXPECT_EQ(byType->packageName, "WinFull");
    // The lookup takes the exact class: the base class finds nothing, although registered windows
    // derive from it.
    EXPECT_EQ(WindowManager::GetWindowInfo(std::type_index(typeid(WindowExtend))), nullptr);
    LogCapture log;
    EXPECT_EQ(WindowManager::GetWindowInfo(WindowId::LOBBY), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "@WindowManager unregister LOBBY"));

    // A window made outside the manager finds its description by its class when it first shows.
    auto page = std::make_shared<PageWindow>(std::vector<std::any>{});
    // Show has to do the setup that Open normally starts; the size shows that the fill layout was
    // applied as well. PageWindow is registered under one id here, so the class leads to a single
    // description.
    page->Show();
    EXPECT_EQ(page->windowId(), WindowId::PRELOAD);
    EXPECT_EQ(page->size(), engine::Vector2(720, 1280));
    page->Dispose();
}

}  // namespace
}  // namespace ui::test
