/*
 * Tests start-up: the preload window loads the UI package, waits for the consent step and then
 * asks for the game scene, and PreloadInit opens the first windows. Package and consent may finish
 * in either order, and the later one has to start the scene load. The banner placeholder is
 * covered too, with the bottom height it shares through OcclusionFullWinExtend.
 */
#include <gtest/gtest.h>

#include "ScreensWorld.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "foundation/time/CodePipeline.h"
#include "screens/Preload/UIBannerPlaceHolder.h"
#include "screens/PreloadWindow.h"
#include "sdk/THIRD_EVENT_TYPE.h"
#include "sdk/ThirdEvent.h"
#include "sdk/ThirdInit.h"
#include "sdk/ThirdSDK.h"
#include "startup/PreloadInit.h"
#include "support/StepUntil.h"
#include "ui/framework/OcclusionFullWinExtend.h"
#include "ui/framework/UITool.h"
#include "ui/framework/WindowManager.h"

using Game::PreloadWindow;

namespace {
class PreloadWindowTest : public ScreensWorld {
protected:
    void SetUp() override {
        ScreensWorld::SetUp();
        // The component belongs to its game object; the fixture keeps a plain pointer for
        // FinishConsent to use.
        third = engine::GameObject::Create("ThirdSDK")->AddComponent<ThirdSdk::ThirdInit>();
    }
    void TearDown() override {
        // The SDK layer is shut down before the world its component lives in.
        ThirdSdk::ThirdSDK::Shutdown();
        ScreensWorld::TearDown();
    }
    // The SDK layer reports its consent step on the main thread.
    void FinishConsent() {
        // Init comes before the event. The event is handled when the main thread queue is drained,
        // so the step loops until isUmpInit turns true.
        third->Init();
        ThirdSdk::ThirdEvent::inst().SendEvent(ThirdSdk::TET_UMP_INIT_COMPLETE);
        // Each drain has a frame's time budget, which a loaded machine may spend before the event.
        ASSERT_TRUE(testsupport::StepUntil([this] { return third->isUmpInit(); },
                                           [] { foundation::CodePipeline::OnMainThreadUpdate(); }));
    }
    ThirdSdk::ThirdInit* third = nullptr;
};
}  // namespace

TEST_F(PreloadWindowTest, TheGameStartsWhenTheLastOfPackageAndConsentIsDone) {
    {
        SCOPED_TRACE("consent first, then the package");
        auto w = std::make_shared<PreloadWindow>();
        w->InitControl();
        FinishConsent();
        EXPECT_FALSE(engine::SceneManager::loadPending());
        w->OnLoadComplete();
        EXPECT_TRUE(engine::SceneManager::loadPending());
        // ReleaseControl pairs with InitControl and comes before Dispose, so the first window is
        // let go before the second half builds its own.
        w->ReleaseControl();
        w->Dispose();
    }
    Tick();  // the scene load happens
    {
        SCOPED_TRACE("the package first, then consent");
        // Consent is already done at this point, so the runtime is shut down and a new component
        // made. The pointer must be set again, because FinishConsent works on whatever it holds.
        engine::Runtime::inst().Shutdown();
        third = engine::GameObject::Create("ThirdSDK2")->AddComponent<ThirdSdk::ThirdInit>();
        auto w = std::make_shared<PreloadWindow>();
        w->InitControl();
        w->OnLoadComplete();
        EXPECT_FALSE(engine::SceneManager::loadPending());
        FinishConsent();  // the consent hook checks again
        EXPECT_TRUE(engine::SceneManager::loadPending());
        w->ReleaseControl();
        w->Dispose();
    }
}

TEST_F(PreloadWindowTest, AnAlreadyLoadedPackageCompletesAtOnce) {
    ui::UITool::LoadUIPackage("GameMain", true);
    ASSERT_TRUE(ui::UITool::HasLoaded("GameMain"));
    // With consent finished beforehand, the package is the last condition, and its completion
    // inside PreLoadUIPackage is enough to request the scene.
    FinishConsent();
    auto w = std::make_shared<PreloadWindow>();
    w->PreLoadUIPackage();  // GameMain is released and loaded again, completing inside the call
    EXPECT_EQ(w->loadCnt(), 1);
    EXPECT_TRUE(engine::SceneManager::loadPending());
    w->Dispose();
}

TEST_F(PreloadWindowTest, ShowingTheBannerTwiceChangesTheHeightOnce) {
    ui::UITool::LoadUIPackage("Preload", false);
    auto holder = UI::Preload::UIBannerPlaceHolder::CreateInstance();
    ASSERT_TRUE(holder);
    EXPECT_EQ(UI::Preload::UIBannerPlaceHolder::inst(), holder.get());
    holder->ShowBanner();
    EXPECT_FLOAT_EQ(holder->height(), 70);
    EXPECT_FLOAT_EQ(ui::OcclusionFullWinExtend::FixBottomHeight, 70);
    // 12 is a marker unlike the banner's 70: if the second show set the height again, the marker
    // would be gone. The 5 further down does the same for hiding.
    holder->SetHeight(12);  // a second show does not lay it out again
    holder->ShowBanner();
    EXPECT_FLOAT_EQ(holder->height(), 12);
    holder->HideBanner();
    EXPECT_FLOAT_EQ(ui::OcclusionFullWinExtend::FixBottomHeight, 0);
    holder->SetHeight(5);
    holder->HideBanner();  // already hidden: only the banners close
    EXPECT_FLOAT_EQ(holder->height(), 5);
    holder->Dispose();
    // Disposing the holder must also clear the static instance, or it would point to an object
    // that is gone.
    EXPECT_EQ(UI::Preload::UIBannerPlaceHolder::inst(), nullptr);
}

TEST_F(PreloadWindowTest, TheStartUpOpensTheBannerRootBeforeThePreloadWindow) {
    std::vector<ui::WindowId> opened;
    // Records the order of openings as they happen; asking afterwards which windows are open would
    // not reveal it.
    const int listener = ui::WindowManager::AddOpenListener(
        [&](ui::WindowId id, const std::vector<std::any>&) { opened.push_back(id); });
    app::PreloadInit::LoadUIPack();
    EXPECT_TRUE(ui::UITool::IsPersistent("Preload"));
    EXPECT_EQ(opened, (std::vector<ui::WindowId>{ui::WindowId::FULL_ROOT, ui::WindowId::PRELOAD}));
    app::PreloadInit::LoadUIPack();  // loaded already: nothing opens again
    EXPECT_EQ(opened.size(), 2u);
    // The listener refers to the local list, so it has to be removed before the test returns.
    ui::WindowManager::RemoveOpenListener(listener);
}
