/*
 * Registers three item URLs with the object factory, each with the class to build for it; this
 * must come before such items are created, as an object's class is chosen then.
 */
#include "screens/Gears/GearsBinder.h"

#include "engine/gui/UIObjectFactory.h"
#include "screens/Gears/UIFlashTipFrame.h"
#include "screens/Gears/UIPrefabEffectWrapper.h"
#include "screens/Gears/UIZefSettleEffect.h"

namespace UI::Gears {

void GearsBinder::BindAll() {
    using engine::gui::UIObjectFactory;
    UIObjectFactory::SetPackageItemExtension<UIFlashTipFrame>(UIFlashTipFrame::URL);
    UIObjectFactory::SetPackageItemExtension<UIPrefabEffectWrapper>(UIPrefabEffectWrapper::URL);
    UIObjectFactory::SetPackageItemExtension<UIZefSettleEffect>(UIZefSettleEffect::URL);
}

}  // namespace UI::Gears
