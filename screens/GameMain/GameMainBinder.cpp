/*
 * Registers the package's nine item URLs with UIObjectFactory, each paired with the class to build
 * for it. It has to run before the first object of the package is created, since the frames look
 * up their children as these classes.
 */
#include "screens/GameMain/GameMainBinder.h"

#include "engine/gui/UIObjectFactory.h"
#include "screens/GameMain/UIGameMainFrame.h"
#include "screens/GameMain/UILevelFailFrame.h"
#include "screens/GameMain/UILevelFinishFrame.h"
#include "screens/GameMain/UIbtnBuy.h"
#include "screens/GameMain/UIbtnIronBall.h"
#include "screens/GameMain/UIcomCoinCount.h"
#include "screens/GameMain/UIcomPrice.h"
#include "screens/GameMain/UIcomProgressBar.h"
#include "screens/GameMain/UIcomUpgradeMsg.h"

namespace UI::GameMain {

void GameMainBinder::BindAll() {
    using engine::gui::UIObjectFactory;
    // Nested items need their own entry too: UIGameMainFrame, for one, expects UIbtnBuy and
    // UIcomCoinCount children. UILevelResultFrame is absent because it is only a base and has no
    // URL.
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
