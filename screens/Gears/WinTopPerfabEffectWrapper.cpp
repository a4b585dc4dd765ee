/*
 * Puts a self-disposing effect wrapper on a window at a global point and tints its particles.
 */
#include "screens/Gears/WinTopPerfabEffectWrapper.h"

#include "engine/particles/ParticleSystem.h"
#include "screens/Gears/UIPrefabEffectWrapper.h"

namespace UI::Gears {

std::shared_ptr<UIPrefabEffectWrapper> WinTopPerfabEffectWrapper::Play(
    engine::gui::GComponent* win, engine::Vector2 posGlobal, std::shared_ptr<engine::Prefab> objPrefab,
    float durSec, engine::Color color) {
    if (!win) return nullptr;
    std::shared_ptr<UIPrefabEffectWrapper> wrapper = UIPrefabEffectWrapper::CreateInstance();
    if (!wrapper) return nullptr;
    wrapper->SetXY(win->GlobalToLocal(posGlobal));
    wrapper->SetAutoDispose(true);
    // Added before playing, because Play works out the world position once, from where the wrapper
    // then is.
    win->AddChild(wrapper);
    wrapper->Play(std::move(objPrefab), {}, durSec, {0, 0}, true);
    // Play instantiates at once, so the particle system can be fetched here already.
    if (auto* particles = wrapper->GetComponentFromNative<engine::ParticleSystem>())
        particles->main.startColor = engine::MinMaxColor(color);
    return wrapper;
}

}  // namespace UI::Gears
