/*
 * Creates the holder and looks up its effect child as a UIPrefabEffectWrapper, a class that
 * GearsBinder registers, so the binding must come before an object is built.
 */
#include "screens/Gears/UIZefSettleEffect.h"

#include "engine/gui/Controller.h"
#include "engine/gui/Transition.h"
#include "engine/gui/UIPackage.h"

namespace UI::Gears {

std::shared_ptr<UIZefSettleEffect> UIZefSettleEffect::CreateInstance() {
    return engine::gui::UIPackage::CreateObject<UIZefSettleEffect>("Gears", "ZefSettleEffect");
}

void UIZefSettleEffect::OnConstruct() {
    wrpPfbEft = GetChild<UIPrefabEffectWrapper>("wrpPfbEft");
}

}  // namespace UI::Gears
