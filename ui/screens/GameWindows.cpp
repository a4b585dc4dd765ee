// The game's windows and the packages they come from. Until the screens have their own window classes,
// each opens as the framework's base window over its frame component.
#include "engine/gui/GComponent.h"
#include "engine/gui/UIPackage.h"
#include "ui/framework/OcclusionFullWinExtend.h"
#include "ui/framework/UIPackageName.h"
#include "ui/framework/WinTool.h"

namespace ui {
namespace {

using Type = WindowInfo::WindowType;

WindowInfo::Skin Frame(const char* packageName, const char* itemName) {
    return [packageName, itemName] { return engine::gui::UIPackage::CreateObject<engine::gui::GComponent>(packageName, itemName); };
}

[[maybe_unused]] const bool kPreload = WinTool::AddWindowPackage(
    {nullptr,
     UIPackageName::Preload,
     {{WindowId::FULL_ROOT, Frame(UIPackageName::Preload, "FullBannerRootFrame"), Type::Of<WindowExtend>()},
      {WindowId::PRELOAD, Frame(UIPackageName::Preload, "PreloadFrame"), Type::Of<OcclusionFullWinExtend>()}}});

[[maybe_unused]] const bool kGameMain = WinTool::AddWindowPackage(
    {nullptr,
     UIPackageName::GameMain,
     {{WindowId::GAME_MAIN, Frame(UIPackageName::GameMain, "GameMainFrame"), Type::Of<WindowExtend>()},
      {WindowId::LEVEL_FAIL, Frame(UIPackageName::GameMain, "LevelFailFrame"), Type::Of<WindowExtend>()},
      {WindowId::LEVEL_FINISH, Frame(UIPackageName::GameMain, "LevelFinishFrame"), Type::Of<WindowExtend>()}}});

}  // namespace
}  // namespace ui
