#pragma once
// Carries a world-space UI panel on a scene object: the panel follows the object's placement, is
// enabled and disabled with it, and builds its root from the named package component (an empty
// root when none is named).
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/gui/UIPanel.h"

namespace engine::gui {

class UIPanelComponent : public Component {
    ENGINE_COMPONENT(UIPanelComponent)
public:
    std::string packageName, componentName;

    // Made on first use with the names as they are then.
    UIPanel& panel();

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void Serialize(Archive& a) override;

private:
    std::unique_ptr<UIPanel> panel_;
};

}  // namespace engine::gui
