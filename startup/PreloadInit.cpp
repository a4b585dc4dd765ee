/*
 * Brings up the first scene: Awake prepares the services, then queues the package load, whose
 * completion opens the first windows. Update drives the queue and OnDestroy gives up the
 * sole-instance claim.
 */
#include "startup/PreloadInit.h"

#include <thread>

#include "engine/core/ComponentRegistry.h"
#include "foundation/assets/LoaderCluster.h"
#include "foundation/core/SoleInstance.h"
#include "foundation/time/CodePipeline.h"
#include "startup/ABConfig.h"
#include "ui/framework/UIABandleProxy.h"
#include "ui/framework/UIPackageName.h"
#include "ui/framework/UITool.h"
#include "ui/framework/WinTool.h"
#include "ui/framework/WindowManager.h"
#include "ui/localisation/LangueModel.h"

namespace app {

ENGINE_REGISTER_COMPONENT(PreloadInit);

void PreloadInit::Awake() {
    // A component that is refused the claim sets nothing up, and the same identity test keeps it
    // idle in Update.
    if (!foundation::ClaimSoleInstance(_instance, this)) return;
    foundation::LoaderCluster::inst().Init(this, nullptr, nullptr);
    ui::UITool::UI_DIR = "UI/";
    ui::UIABandleProxy::inst().Init();
    ui::WinTool::RegisterWindows();
    // The queue learns its main thread here, before the first push.
    foundation::CodePipeline::Init(std::this_thread::get_id());
    foundation::CodePipeline::Push4Invoke([] { LoadUIPack(); });
}

void PreloadInit::LoadUIPack() {
    // If the package is already loaded this returns at once, without opening the windows again.
    if (ui::UITool::HasLoaded(ui::UIPackageName::Preload)) return;
    ui::UITool::LoadUIPackage(ui::UIPackageName::Preload, &PreloadInit::OnUIPreladComplete, false, "");
}

void PreloadInit::OnUIPreladComplete() {
    // The device's language is known from the start: the first windows are built in it.
    ui::LangueModel::inst().Init();
    if (ABConfig::USE_BANNER) ui::WindowManager::Open(ui::WindowId::FULL_ROOT);
    ui::WindowManager::Open(ui::WindowId::PRELOAD);
}

void PreloadInit::Update() {
    if (_instance == this) foundation::CodePipeline::OnMainThreadUpdate();
}

void PreloadInit::OnDestroy() {
    // Only the owner clears the pointer, so destroying a refused duplicate leaves the queue
    // running.
    if (_instance == this) _instance = nullptr;
}

}  // namespace app
