/*
 * Ties a UIPanel to a scene object, passing on enable, disable and the object's current matrix.
 */
#include "engine/gui/UIPanelComponent.h"

#include "engine/core/Archive.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Transform.h"

namespace engine::gui {

ENGINE_REGISTER_COMPONENT(UIPanelComponent);

UIPanel& UIPanelComponent::panel() {
    // The names are read only here; changing them later does not affect an existing panel.
    if (!panel_) panel_ = std::make_unique<UIPanel>(packageName, componentName);
    return *panel_;
}

void UIPanelComponent::OnEnable() {
    // The matrix goes first, so onEnabled listeners already see the right placement.
    panel().SetWorldMatrix(transform()->localToWorldMatrix());
    panel().SetEnabled(true);
}

void UIPanelComponent::OnDisable() {
    panel().SetEnabled(false);
}

void UIPanelComponent::LateUpdate() {
    panel().SetWorldMatrix(transform()->localToWorldMatrix());
}

void UIPanelComponent::Serialize(Archive& a) {
    a("packageName", packageName);
    a("componentName", componentName);
}

}  // namespace engine::gui
