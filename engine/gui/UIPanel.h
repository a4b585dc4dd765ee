#pragma once
// A panel of UI placed in the 3D scene: a root component (built from a package component when one is
// named) that exists once the panel has been enabled, a placement in the world, and a notification
// each time the panel is enabled while the game runs (the scene object carrying it forwards its
// enable). World points map into the root's units with y down.
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/gui/EventListener.h"

namespace engine::gui {

class GComponent;
class GObject;

class UIPanel {
public:
    UIPanel(std::string packageName = {}, std::string componentName = {});
    ~UIPanel();
    UIPanel(const UIPanel&) = delete;
    UIPanel& operator=(const UIPanel&) = delete;

    // Null until the first enable.
    const std::shared_ptr<GComponent>& ui() const { return ui_; }
    bool enabled() const { return enabled_; }
    void SetEnabled(bool on);
    // Told after each enable, the first one included; the root exists by then.
    EventListener onEnabled;

    // The root's (0, 0) and axes in the world: one root unit along +x is one column of the matrix,
    // one unit down the root is minus the second.
    void SetWorldMatrix(const Matrix4x4& m) { world_ = m; }
    // A world point in the root's units (x right, y down).
    Vector2 WorldToLocal(Vector3 p) const;
    // Where an object of the panel stands: its own world pose when a scene object placed it, else
    // where the panel's layout puts it.
    Matrix4x4 WorldMatrixOf(const GObject& object) const;

private:
    std::string packageName_, componentName_;
    std::shared_ptr<GComponent> ui_;
    bool enabled_ = false;
    Matrix4x4 world_;
};

}  // namespace engine::gui
