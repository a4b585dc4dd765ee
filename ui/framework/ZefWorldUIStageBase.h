#pragma once
// The stage of UI components placed in the 3D scene: it sits on the object that carries the
// world-space panel (UIPanelComponent), becomes ready once the panel has its root, creates components
// at world points and keeps their drawing order. A concrete stage binds its UI package in
// ValidateBinder and chooses the order in SortUI (DefaultSortingRule: lower on the panel in front).
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/gui/GComponent.h"
#include "foundation/core/Multicast.h"
#include "foundation/core/SingletonMonoBase.h"

namespace engine {
class Transform;
}

namespace ui {

class ZefWorldUIStageBase : public foundation::SingletonMonoBase<ZefWorldUIStageBase> {
public:
    // Called each time the panel is enabled with its root in place.
    foundation::Multicast<void()> OnStageReady;
    bool isReady() const { return _root != nullptr; }
    const std::shared_ptr<engine::gui::GComponent>& root() const { return _root; }

    void Awake() override;
    void OnDestroy() override;
    virtual void ValidateBinder() = 0;
    void Update() override;
    virtual void SortUI() {}

    // None while the stage is not ready or the component cannot be built.
    std::shared_ptr<engine::gui::GObject> CreateUI(const std::string& packageName,
                                                   const std::string& componentName,
                                                   engine::Vector3 worldPos);
    std::shared_ptr<engine::gui::GObject> CreateUI(const std::string& url, engine::Vector3 worldPos);
    void AddUIAt(const std::shared_ptr<engine::gui::GObject>& ui, engine::Vector3 worldPos);
    void SyncPos(engine::gui::GObject& ui, engine::Vector3 worldPos);
    // A world point in the root's units (y down).
    engine::Vector2 WorldPos2Local(engine::Vector3 pos);
    void CleanStageBeforeLoadScene();
    // Sorts the root's children by ascending y into the drawing order.
    void DefaultSortingRule();
    void ValidateRoot();

private:
    std::shared_ptr<engine::gui::GComponent> _root;
    bool _isOrderDirty = false;
    engine::Transform* _tfCached = nullptr;
    int _panelListener = 0;
};

}  // namespace ui
