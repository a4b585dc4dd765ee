/*
 * Registers one class per item URL with the object factory. It has to run before the first object
 * of these items is created, since the class is chosen when an object is built.
 */
#include "ui/screens/Gears/GearsBinder.h"

#include "engine/gui/UIObjectFactory.h"
#include "ui/screens/Gears/UIFlashTipFrame.h"
#include "ui/screens/Gears/UIPrefabEffectWrapper.h"
#include "ui/screens/Gears/UIZefSettleEffect.h"

namespace UI::Gears {

void GearsBinder::BindAll() {
    using engine::gui::UIObjectFactory;
    UIObjectFactory::SetPackageItemExtension<UIFlashTipFrame>(UIFlashTipFrame::URL);
    UIObjectFactory::SetPackageItemExtension<UIPrefabEffectWrapper>(UIPrefabEffectWrapper::URL);
    UIObjectFactory::SetPackageItemExtension<UIZefSettleEffect>(UIZefSettleEffect::URL);
}

}  // namespace UI::Gears
