// The game's window packages, added to the window registry's start-up list.
#include "ui/framework/UIPackageName.h"
#include "ui/framework/WinTool.h"
#include "ui/screens/FullBannerRootWindow.h"
#include "ui/screens/GameMain/GameMainBinder.h"
#include "ui/screens/GameMain/UIGameMainFrame.h"
#include "ui/screens/GameMain/UILevelFailFrame.h"
#include "ui/screens/GameMain/UILevelFinishFrame.h"
#include "ui/screens/GameMainWindow.h"
#include "ui/screens/LevelFailWindow.h"
#include "ui/screens/LevelFinishWindow.h"
#include "ui/screens/Preload/PreloadBinder.h"
#include "ui/screens/Preload/UIFullBannerRootFrame.h"
#include "ui/screens/Preload/UIPreloadFrame.h"
#include "ui/screens/PreloadWindow.h"

namespace Game {
namespace {
using ui::WindowId;
using ui::WindowInfo;
using ui::WinTool;

const bool kPreloadWindows = WinTool::AddWindowPackage(
    {&UI::Preload::PreloadBinder::BindAll,
     ui::UIPackageName::Preload,
     {{WindowId::FULL_ROOT, WindowInfo::SkinOf<UI::Preload::UIFullBannerRootFrame>(),
       WindowInfo::WindowType::Of<FullBannerRootWindow>()},
      {WindowId::PRELOAD, WindowInfo::SkinOf<UI::Preload::UIPreloadFrame>(), WindowInfo::WindowType::Of<PreloadWindow>()}}});

const bool kGameMainWindows = WinTool::AddWindowPackage(
    {&UI::GameMain::GameMainBinder::BindAll,
     ui::UIPackageName::GameMain,
     {{WindowId::GAME_MAIN, WindowInfo::SkinOf<UI::GameMain::UIGameMainFrame>(),
       WindowInfo::WindowType::Of<GameMainWindow>()},
      {WindowId::LEVEL_FAIL, WindowInfo::SkinOf<UI::GameMain::UILevelFailFrame>(),
       WindowInfo::WindowType::Of<LevelFailWindow>()},
      {WindowId::LEVEL_FINISH, WindowInfo::SkinOf<UI::GameMain::UILevelFinishFrame>(),
       WindowInfo::WindowType::Of<LevelFinishWindow>()}}});
}  // namespace
}  // namespace Game
