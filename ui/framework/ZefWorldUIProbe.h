#pragma once
// Put on a scene object to have a UI component of the world stage created at its position (as soon
// as the stage is ready) and shown while the object is active. Subclasses keep it aligned.
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/gui/GObject.h"

namespace ui {

class ZefWorldUIProbe : public engine::Component {
    ENGINE_COMPONENT(ZefWorldUIProbe)
public:
    std::string packageName, componentName;

    // Created on demand; none when it cannot be.
    const std::shared_ptr<engine::gui::GObject>& ui();
    void CreateUI();
    // The object's world placement onto the component.
    void Align2Global();
    void SetUIVisible(bool value);

    void OnDestroy() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Serialize(engine::Archive& a) override;

protected:
    virtual void OnUICreated() {}

    std::shared_ptr<engine::gui::GObject> _ui;
    bool _useGlobalAlign = false;
    int _sortingOrder = 0;
    bool _hasDestory = false;

private:
    void OnStageReady();
    void LeaveStage();
    bool _waitingForStage = false;
};

}  // namespace ui
