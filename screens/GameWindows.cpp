// The game's window packages, added to the window registry's start-up list.
#include "screens/FullBannerRootWindow.h"
#include "screens/GameMain/GameMainBinder.h"
#include "screens/GameMain/UIGameMainFrame.h"
#include "screens/GameMain/UILevelFailFrame.h"
#include "screens/GameMain/UILevelFinishFrame.h"
#include "screens/GameMainWindow.h"
#include "screens/LevelFailWindow.h"
#include "screens/LevelFinishWindow.h"
#include "screens/Preload/PreloadBinder.h"
#include "screens/Preload/UIFullBannerRootFrame.h"
#include "screens/Preload/UIPreloadFrame.h"
#include "screens/PreloadWindow.h"
#include "ui/framework/UIPackageName.h"
#include "ui/framework/WinTool.h"

namespace Game {
namespace {
using ui::WindowId;
using ui::WindowInfo;
using ui::WinTool;

// A namespace-scope constant, so AddWindowPackage runs during static initialisation; the bool only
// gives the call something to initialise. Each entry ties a window id to the skin class of its
// content and the window class that drives it. BindAll is passed as a function pointer and is not
// called here.
const bool kPreloadWindows = WinTool::AddWindowPackage(
    {&UI::Preload::PreloadBinder::BindAll,
     ui::UIPackageName::Preload,
     {{WindowId::FULL_ROOT, WindowInfo::SkinOf<UI::Preload::UIFullBannerRootFrame>(),
       WindowInfo::WindowType::Of<FullBannerRootWindow>()},
      {WindowId::PRELOAD, WindowInfo::SkinOf<UI::Preload::UIPreloadFrame>(),
       WindowInfo::WindowType::Of<PreloadWindow>()}}});

// The two result windows share one package and binder with the level display. LevelFailWindow and
// LevelFinishWindow find their button by casting to the skin class paired with them here, so
// another skin would leave them without one.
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
