/*
 * Checks what a single window does on the stage: its layout, modal layer, close button, Escape
 * key, show and hide transitions, hooks and sounds. A case sets DialogWindow::configure, opens the
 * window through WindowManager, then steps frames of 1/60 s and reads the pane and the window's
 * counters. The hook acts while a window is being constructed, so it must be set before Open and
 * doesn't touch windows that already exist. Hooks, clips and durations are static and shared
 * between windows.
 */
#include "WindowTestSupport.h"
#include "engine/audio/components/AudioSource.h"
#include "engine/core/Input.h"
#include "engine/gui/GGraph.h"
#include "foundation/audio/AudioTestSupport.h"
#include "foundation/audio/SoundTool.h"

namespace ui::test {
namespace {

using engine::LogLevel;
using engine::Vector2;
using engine::gui::test::LogCapture;

class WindowExtendTest : public WindowTest {
protected:
    // The key goes down after BeginFrame and before the frame runs, so the windows' updates see it
    // in that frame. Releasing it in a second frame makes the next call count as a fresh press.
    static void PressEscape() {
        engine::Input::BeginFrame();
        engine::Input::SetKey(engine::KeyCode::Escape, true);
        Frames(1);
        engine::Input::BeginFrame();
        engine::Input::SetKey(engine::KeyCode::Escape, false);
        Frames(1);
    }
    static void Click(Vector2 at) {
        stage().TouchBegin(0, at);
        stage().TouchEnd(0, at);
    }
};

TEST_F(WindowExtendTest, LayoutsCentreOrFillTheRootAndFollowItsSize) {
    RegisterDialog(WindowId::ASK);
    RegisterPage(WindowId::PRELOAD);
    WindowManager::Open(WindowId::ASK);
    WindowManager::Open(WindowId::PRELOAD);
    auto dialog = Get(WindowId::ASK);
    auto page = Get<PageWindow>(WindowId::PRELOAD);
    // The dialog is 400×300: (720 - 400) / 2 = 160 and (1280 - 300) / 2 = 490. On the taller root
    // y becomes (1600 - 300) / 2 = 650, and the page is stretched instead of moved.
    EXPECT_EQ(dialog->xy(), Vector2(160, 490));
    EXPECT_EQ(page->xy(), Vector2(0, 0));
    EXPECT_EQ(page->size(), Vector2(720, 1280));

    stage().SetWindowSize(720, 1600);  // a taller phone: the root grows to 720×1600
    EXPECT_EQ(dialog->xy(), Vector2(160, 650));
    EXPECT_EQ(page->size(), Vector2(720, 1600));
}

TEST_F(WindowExtendTest, TheModalLayerCoversTheScreenBehindTheContentAndItsClickCloses) {
    RegisterDialog();
    DialogWindow::configure = [](DialogWindow& w) {
        w.useModal = true;
        w.closeWhenClickModal = true;
    };
    WindowManager::Open(WindowId::ASK);
    auto w = Get(WindowId::ASK);
    ASSERT_NE(w->modalLayer, nullptr);
    // Child 0 is drawn first, which puts the layer behind the content.
    EXPECT_EQ(w->GetChildAt(0), w->modalLayer);
    EXPECT_EQ(w->modalLayer->name(), "ModalLayer");
    EXPECT_EQ(w->modalLayer->size(), Vector2(720, 1280));
    // The layer is a child of the window, so it takes the negative of the window's position to
    // start at the screen's corner. It has to be recomputed when a resize moves the window, as the
    // second check shows.
    EXPECT_EQ(w->modalLayer->xy(), Vector2(-160, -490));
    EXPECT_FLOAT_EQ(w->modalLayer->color().a, 0.4f);

    stage().SetWindowSize(720, 1600);
    EXPECT_EQ(w->modalLayer->size(), Vector2(720, 1600));
    EXPECT_EQ(w->modalLayer->xy(), Vector2(-160, -650));

    // After the resize the dialog spans x 160 to 560 and y 650 to 950, so (200, 700) hits the
    // content and (10, 10) only the layer.
    Click({200, 700});  // inside the dialog: no close
    EXPECT_EQ(Lists(WindowId::ASK), "-o-");
    Click({10, 10});
    EXPECT_EQ(Lists(WindowId::ASK), "---");
    EXPECT_TRUE(w->isDisposed());
}

TEST_F(WindowExtendTest, TheFramesCloseButtonClosesTheWindow) {
    RegisterDialog();
    WindowManager::Open(WindowId::ASK);
    auto w = Get(WindowId::ASK);
    auto button = w->closeButton();
    ASSERT_NE(button, nullptr);
    // The click point is given inside the button and converted, so the case doesn't depend on
    // where the frame places it.
    Click(button->LocalToGlobal({30, 30}));
    EXPECT_TRUE(w->isDisposed());
    EXPECT_EQ(Lists(WindowId::ASK), "---");
}

// Every show transition starts from its own place and ends with the pane at rest, after
// fadeInDuration.
TEST_F(WindowExtendTest, ShowTransitionsStartOffAndEndAtRest) {
    RegisterDialog();
    struct Case {
        FadeInType type;
        Vector2 xy, scale;  // of the pane as the transition starts
    };
    // A sliding pane starts one full screen away, 720 sideways or 1280 up or down, and only
    // ScaleIn starts from scale 0. No frame has run yet when these values are read.
    const Case cases[] = {
        {FadeInType::ScaleIn, {0, 0}, {0, 0}},   {FadeInType::UpIn, {0, -1280}, {1, 1}},
        {FadeInType::DownIn, {0, 1280}, {1, 1}}, {FadeInType::LeftIn, {-720, 0}, {1, 1}},
        {FadeInType::RightIn, {720, 0}, {1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ToString(c.type));
        DialogWindow::configure = [&](DialogWindow& w) { w.fadeInType = c.type; };
        WindowManager::Open(WindowId::ASK);
        auto w = Get(WindowId::ASK);
        const auto& pane = w->contentPane();
        EXPECT_EQ(pane->xy(), c.xy);
        EXPECT_EQ(pane->scale(), c.scale);
        EXPECT_FLOAT_EQ(w->alpha(), 0);
        // The pane takes no touches until the transition has ended, so a half-shown window can't
        // be clicked.
        EXPECT_FALSE(pane->touchable());
        Frames(15);
        EXPECT_EQ(w->shown, 0);
        // At rest the sum is (0, 0) + (1, 1), so one check covers both sliding and scaling. It is
        // made after 15 frames, 0.25 s into a transition of 0.5 s.
        EXPECT_NE(pane->xy() + pane->scale(), Vector2(1, 1)) << "still moving";
        Frames(20);  // past 0.5 s
        EXPECT_EQ(w->shown, 1);
        EXPECT_EQ(pane->xy(), Vector2(0, 0));
        EXPECT_EQ(pane->scale(), Vector2(1, 1));
        EXPECT_FLOAT_EQ(w->alpha(), 1);
        EXPECT_TRUE(pane->touchable());
        // Closed fully so that the next row constructs a new window, which is when the hook with
        // the next type is applied.
        WindowManager::Close(WindowId::ASK);
    }
}

// Every hide transition moves the pane away over fadeOutDuration; a window that only hid comes back
// at rest.
TEST_F(WindowExtendTest, HideTransitionsLeaveTheStageAndAReShowStartsAtRest) {
    RegisterDialog();
    struct Case {
        FadeOutType type;
        Vector2 towards;  // the pane's move direction (or its scale's, for ScaleOut)
        bool fades;       // the pane's own alpha drops
    };
    const Case cases[] = {
        {FadeOutType::ScaleOut, {-1, -1}, false}, {FadeOutType::UpOut, {0, -1}, false},
        {FadeOutType::DownOut, {0, 1}, false},    {FadeOutType::LeftOut, {-1, 0}, false},
        {FadeOutType::RightOut, {1, 0}, false},   {FadeOutType::AlphaOut, {0, 0}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ToString(c.type));
        DialogWindow::configure = [&](DialogWindow& w) { w.fadeOutType = c.type; };
        WindowManager::Open(WindowId::ASK);
        auto w = Get(WindowId::ASK);
        const auto& pane = w->contentPane();
        // Hide only: the instance has to survive so that the second half can show it again.
        WindowManager::Close(WindowId::ASK, true);
        EXPECT_EQ(Lists(WindowId::ASK), "-oc");
        // 16 frames are 0.27 s of the 0.3 s. Checked much earlier, the pane would still be on the
        // wrong side of its resting place.
        Frames(16);  // the back-in ease first pulls back, then leaves
        const Vector2 moved = c.type == FadeOutType::ScaleOut ? pane->scale() - Vector2(1, 1) : pane->xy();
        // The dot product with the expected direction is positive when the pane moved that way:
        // for LeftOut a negative x times -1. AlphaOut has no direction and its product is 0, so 1
        // is added to let it pass; its own check is the pane's alpha on the next line.
        EXPECT_GT(moved.x * c.towards.x + moved.y * c.towards.y + (c.towards == Vector2() ? 1 : 0), 0);
        EXPECT_EQ(pane->alpha() < 1, c.fades);
        EXPECT_LT(w->alpha(), 1);
        EXPECT_TRUE(w->isShowing());
        Frames(4);  // past 0.3 s
        EXPECT_FALSE(w->isShowing());
        // A hidden window stays in the open list, so this mark doesn't tell whether it is visible;
        // isShowing does.
        EXPECT_EQ(Lists(WindowId::ASK), "-o-");

        WindowManager::Open(WindowId::ASK);
        EXPECT_EQ(Get(WindowId::ASK), w);
        // The hide left the pane moved, shrunk or faded, and these must be reset when it is shown
        // again, since the same instance comes back.
        EXPECT_EQ(pane->xy(), Vector2(0, 0));
        EXPECT_EQ(pane->scale(), Vector2(1, 1));
        EXPECT_FLOAT_EQ(pane->alpha(), 1);
        EXPECT_FLOAT_EQ(w->alpha(), 1);
        EXPECT_TRUE(pane->touchable());
        w->Close();
        Frames(20);
        EXPECT_TRUE(w->isDisposed());
    }
}

TEST_F(WindowExtendTest, RealTimeTransitionsRunWhileGameTimeStands) {
    RegisterDialog();
    for (bool realTime : {false, true}) {
        SCOPED_TRACE(realTime);
        DialogWindow::configure = [&](DialogWindow& w) {
            w.fadeInType = FadeInType::DownIn;
            w.ignoreEngineTimeScale = realTime;
        };
        WindowManager::Open(WindowId::ASK);
        auto w = Get(WindowId::ASK);
        // The first argument is scaled game time, here standing still, and the second real time.
        // 40 steps make 0.67 s, enough for a 0.5 s transition that counts real time.
        for (int i = 0; i < 40; ++i) stage().Update(0, 1.0f / 60);
        EXPECT_EQ(w->shown, realTime ? 1 : 0);
        // DownIn starts at y 1280 and reaches 0 only at its end, so y tells whether the transition
        // ran.
        EXPECT_EQ(w->contentPane()->y() == 0, realTime);
        WindowManager::Close(WindowId::ASK);
    }
}

TEST_F(WindowExtendTest, UnsupportedValuesWarnAndTheTransitionsStillEnd) {
    RegisterDialog();
    DialogWindow::configure = [](DialogWindow& w) {
        w.fitType = FitScreen::None;
        // Numbers outside the known transitions take the fallback branch. It must still run to its
        // end, because OnShown and the disposal after a close depend on that end being reached.
        w.fadeInType = static_cast<FadeInType>(7);
        w.fadeOutType = static_cast<FadeOutType>(9);
    };
    LogCapture log;
    WindowManager::Open(WindowId::ASK);
    auto w = Get(WindowId::ASK);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "@WindowExtend unhandle fitType None"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "@WindowExtend->DoShowAnimation un handele FadeInType:7"));
    Frames(35);
    EXPECT_EQ(w->shown, 1);
    EXPECT_FLOAT_EQ(w->alpha(), 1);
    WindowManager::Close(WindowId::ASK);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "@WindowExtend->DoHideAnimation un handele fadeOutType:9"));
    Frames(20);
    EXPECT_TRUE(w->isDisposed());
    EXPECT_EQ(Lists(WindowId::ASK), "---");
}

TEST_F(WindowExtendTest, EscapeClosesOnlyTheTopmostWindowThatAsksForIt) {
    for (WindowId id : {WindowId::ASK, WindowId::CONFIRM, WindowId::PAUSE}) RegisterDialog(id);
    DialogWindow::configure = [](DialogWindow& w) { w.closeWhenEscape = true; };
    WindowManager::Open(WindowId::ASK);
    WindowManager::Open(WindowId::CONFIRM);
    PressEscape();
    EXPECT_EQ(Lists(WindowId::CONFIRM), "---");
    EXPECT_EQ(Lists(WindowId::ASK), "-o-");

    // The hook applies to windows built from now on, so the two earlier ones keep closeWhenEscape.
    DialogWindow::configure = nullptr;
    WindowManager::Open(WindowId::PAUSE);  // on top, and deaf to Escape
    // The press is not handed down: while the topmost window ignores Escape, ASK below it stays
    // open too.
    PressEscape();
    EXPECT_EQ(Lists(WindowId::ASK), "-o-");
    EXPECT_EQ(Lists(WindowId::PAUSE), "-o-");
    WindowManager::Close(WindowId::PAUSE);
    PressEscape();
    EXPECT_EQ(Lists(WindowId::ASK), "---");
}

// Sets stacking order against update order. After the re-shows ASK updates before CONFIRM, and
// BringToFront then puts ASK on top without changing that. On the press ASK hides first, CONFIRM
// becomes topmost, and its update comes later in the same frame with the key still down. It must
// not take that press as its own.
TEST_F(WindowExtendTest, OneEscapePressClosesOneWindowEvenWhenTheLowerOneUpdatesLater) {
    for (WindowId id : {WindowId::ASK, WindowId::CONFIRM}) RegisterDialog(id);
    DialogWindow::configure = [](DialogWindow& w) { w.closeWhenEscape = true; };
    WindowManager::Open(WindowId::ASK);
    WindowManager::Close(WindowId::ASK, true);
    WindowManager::Open(WindowId::CONFIRM);
    WindowManager::Open(WindowId::ASK);  // re-shown on top: its per-frame update now runs after CONFIRM's
    WindowManager::Close(WindowId::CONFIRM, true);
    WindowManager::Open(WindowId::CONFIRM);  // on top again, updating last
    Get(WindowId::ASK)->BringToFront();
    PressEscape();
    EXPECT_FALSE(Get(WindowId::ASK)->isShowing());  // hidden, as its last close asked
    EXPECT_TRUE(Get(WindowId::CONFIRM)->isShowing());
}

TEST_F(WindowExtendTest, OpenAndCloseHooksRunWithTheNotifications) {
    RegisterDialog();
    std::vector<std::string> calls;
    WindowExtend::calleeWindowOpen = [&] { calls.push_back("open"); };
    WindowExtend::calleeWindowClose = [&] { calls.push_back("close"); };
    WindowManager::Open(WindowId::ASK, [&] { calls.push_back("onOpened"); });
    WindowManager::Close(WindowId::ASK, true);
    WindowManager::Open(WindowId::ASK);
    WindowManager::Close(WindowId::ASK);
    // The hooks are static and capture the local calls vector, so they are cleared before it goes
    // out of scope.
    WindowExtend::calleeWindowOpen = nullptr;
    WindowExtend::calleeWindowClose = nullptr;
    // The caller's own callback runs before the shared open hook. A hide-only close and a re-show
    // notify just like a full close and a first open.
    EXPECT_EQ(calls, (std::vector<std::string>{"onOpened", "open", "close", "open", "close"}));
}

TEST_F(WindowExtendTest, WindowsThatAskPlayTheSharedOpenAndCloseClips) {
    testing_support::AudioWorld audio;
    RegisterDialog(WindowId::ASK);
    RegisterDialog(WindowId::CONFIRM);
    WindowExtend::openAudio = testing_support::AudioWorld::Clip(1, "open");
    WindowExtend::closeAudio = testing_support::AudioWorld::Clip(1, "close");
    engine::AudioSource* sfx = foundation::SoundTool::inst().sfxSource();
    WindowManager::Open(WindowId::ASK);  // playAudio off
    WindowManager::Close(WindowId::ASK);
    EXPECT_EQ(sfx->oneShotCount(), 0);
    // ASK was built without the flag and stayed silent although the clips were set; the flag
    // belongs to a window, the clips to the class.
    DialogWindow::configure = [](DialogWindow& w) { w.playAudio = true; };
    WindowManager::Open(WindowId::CONFIRM);
    EXPECT_EQ(sfx->oneShotCount(), 1);
    WindowManager::Close(WindowId::CONFIRM);
    EXPECT_EQ(sfx->oneShotCount(), 2);
    // The static clips are released before the local audio world is torn down.
    WindowExtend::openAudio = nullptr;
    WindowExtend::closeAudio = nullptr;
}

TEST_F(WindowExtendTest, TheStandardPopSetsTheSharedDurations) {
    RegisterDialog();
    DialogWindow::configure = [](DialogWindow& w) { w.UseStandScaleFadeAnm(); };
    WindowManager::Open(WindowId::ASK);
    auto w = Get(WindowId::ASK);
    EXPECT_EQ(w->fadeInType, FadeInType::ScaleIn);
    EXPECT_EQ(w->fadeOutType, FadeOutType::ScaleOut);
    // The call writes static members, so the new durations hold for other windows as well. The
    // transition cases above count their frames against 0.5 s and 0.3 s.
    EXPECT_FLOAT_EQ(WindowExtend::fadeInDuration, 0.46f);
    EXPECT_FLOAT_EQ(WindowExtend::fadeOutDuration, 0.36f);
    Frames(26);  // 0.43 s
    EXPECT_EQ(w->shown, 0);
    // 29 frames are 0.48 s, just past the 0.46 s that 26 frames fell short of.
    Frames(3);
    EXPECT_EQ(w->shown, 1);
}

}  // namespace
}  // namespace ui::test
