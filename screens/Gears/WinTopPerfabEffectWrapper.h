#pragma once
// Plays a 3D effect over a window at a screen point, tinted, and removes it when it ends.
#include <memory>

#include "engine/core/Math.h"

namespace engine {
class Prefab;
}
namespace engine::gui {
class GComponent;
}

namespace UI::Gears {

class UIPrefabEffectWrapper;

class WinTopPerfabEffectWrapper {
public:
    // None when `win` is empty.
    static std::shared_ptr<UIPrefabEffectWrapper> Play(engine::gui::GComponent* win,
                                                       engine::Vector2 posGlobal,
                                                       std::shared_ptr<engine::Prefab> objPrefab,
                                                       float durSec, engine::Color color);
};

}  // namespace UI::Gears
