/*
 * Builds a panel's root on the first enable, then shows and hides that same root. The root's y
 * runs down and the world matrix's runs up, so both conversions flip its sign.
 */
#include "engine/gui/UIPanel.h"

#include "engine/core/Log.h"
#include "engine/gui/GComponent.h"
#include "engine/gui/UIPackage.h"

namespace engine::gui {

UIPanel::UIPanel(std::string packageName, std::string componentName)
    : packageName_(std::move(packageName)), componentName_(std::move(componentName)) {}

UIPanel::~UIPanel() {
    if (ui_) ui_->Dispose();
}

void UIPanel::SetEnabled(bool on) {
    if (on == enabled_) return;
    enabled_ = on;
    if (ui_) ui_->SetVisible(on);
    if (!on) return;
    if (!ui_) {
        if (!packageName_.empty() && !componentName_.empty()) {
            ui_ = UIPackage::CreateObject<GComponent>(packageName_, componentName_);
            if (!ui_)
                Log::Warning("UI panel: ", packageName_, "/", componentName_,
                             " could not be built; the panel is empty");
        }
        // An empty root stands in after a failed build as well, so later enables do not try again.
        if (!ui_) ui_ = std::make_shared<GComponent>();
    }
    // Comes last, so listeners find the root in place.
    EventContext ctx;
    ctx.sender = ctx.initiator = ui_.get();
    onEnabled.Call(ctx);
}

Vector2 UIPanel::WorldToLocal(Vector3 p) const {
    const Vector3 l = world_.inverse().MultiplyPoint3x4(p);
    // With an identity placement, world (3, -2, 0) becomes (3, 2).
    return {l.x, -l.y};
}

Matrix4x4 UIPanel::WorldMatrixOf(const GObject& o) const {
    // An object's own pose replaces the panel's placement entirely.
    if (const auto& pose = o.worldPose()) return Matrix4x4::TRS(pose->position, pose->rotation, pose->scale);
    const Vector2 p = ui_ ? ui_->GlobalToLocal(o.LocalToGlobal({0, 0})) : o.xy();
    return world_ * Matrix4x4::Translate({p.x, -p.y, 0});
}

}  // namespace engine::gui
