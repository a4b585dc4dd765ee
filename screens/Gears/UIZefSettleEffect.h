#pragma once
// A full-screen holder of a settle effect. Built from the "Gears" package item "ZefSettleEffect"; takes its
// children by name.
#include <memory>

#include "engine/gui/GComponent.h"
#include "screens/Gears/UIPrefabEffectWrapper.h"

namespace engine::gui {
class Controller;
class Transition;
}  // namespace engine::gui

namespace UI::Gears {

class UIZefSettleEffect : public engine::gui::GComponent {
public:
    static constexpr const char* URL = "ui://3rjrb3qailw1t2wjr";
    static std::shared_ptr<UIZefSettleEffect> CreateInstance();

    std::shared_ptr<UIPrefabEffectWrapper> wrpPfbEft;

    void OnConstruct() override;
};

}  // namespace UI::Gears
