/*
 * Tells the GUI object factory which class to build for each package item, keyed by the item's
 * URL. UILevelResultFrame is not bound, since it has no item of its own and is only a base class.
 */
#include "ui/screens/GameMain/GameMainBinder.h"

#include "engine/gui/UIObjectFactory.h"
#include "ui/screens/GameMain/UIGameMainFrame.h"
#include "ui/screens/GameMain/UIbtnBuy.h"
#include "ui/screens/GameMain/UIcomPrice.h"
#include "ui/screens/GameMain/UIcomCoinCount.h"
#include "ui/screens/GameMain/UIcomProgressBar.h"
#include "ui/screens/GameMain/UIbtnIronBall.h"
#include "ui/screens/GameMain/UIcomUpgradeMsg.h"
#include "ui/screens/GameMain/UILevelFailFrame.h"
#include "ui/screens/GameMain/UILevelFinishFrame.h"

namespace UI::GameMain {

// Call this before any of these items is created. GameMainWindow, for one, casts its content pane
// to UIGameMainFrame and does without its panel if the cast fails.
void GameMainBinder::BindAll() {
    using engine::gui::UIObjectFactory;
    UIObjectFactory::SetPackageItemExtension<UIGameMainFrame>(UIGameMainFrame::URL);
    UIObjectFactory::SetPackageItemExtension<UIbtnBuy>(UIbtnBuy::URL);
    UIObjectFactory::SetPackageItemExtension<UIcomPrice>(UIcomPrice::URL);
    UIObjectFactory::SetPackageItemExtension<UIcomCoinCount>(UIcomCoinCount::URL);
    UIObjectFactory::SetPackageItemExtension<UIcomProgressBar>(UIcomProgressBar::URL);
    UIObjectFactory::SetPackageItemExtension<UIbtnIronBall>(UIbtnIronBall::URL);
    UIObjectFactory::SetPackageItemExtension<UIcomUpgradeMsg>(UIcomUpgradeMsg::URL);
    UIObjectFactory::SetPackageItemExtension<UILevelFailFrame>(UILevelFailFrame::URL);
    UIObjectFactory::SetPackageItemExtension<UILevelFinishFrame>(UILevelFinishFrame::URL);
}

}  // namespace UI::GameMain
