/*
 * Ties one UI component on the world stage to a scene object's life. Start creates it at once if
 * the stage is ready, or else waits for the stage's ready event. Enabling and disabling the object
 * then shows and hides the component, and destroying the object disposes it.
 */
#include "ui/framework/ZefWorldUIProbe.h"

#include "engine/core/Archive.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "ui/framework/ZefWorldUIStageBase.h"

namespace ui {

ENGINE_REGISTER_COMPONENT(ZefWorldUIProbe);

const std::shared_ptr<engine::gui::GObject>& ZefWorldUIProbe::ui() {
    if (!_ui) CreateUI();
    return _ui;
}

void ZefWorldUIProbe::Start() {
    ZefWorldUIStageBase* stage = ZefWorldUIStageBase::inst();
    if (!stage) {
        engine::Log::Warning("ZefWorldUIProbe: ", name(), " found no world UI stage");
        return;
    }
    if (stage->isReady()) return CreateUI();
    stage->OnStageReady += foundation::Multicast<void()>(this, &ZefWorldUIProbe::OnStageReady);
    _waitingForStage = true;
}

void ZefWorldUIProbe::OnStageReady() {
    // The stage raises this event on every panel enable, so the probe unsubscribes after the
    // first.
    LeaveStage();
    CreateUI();
}

void ZefWorldUIProbe::LeaveStage() {
    if (!_waitingForStage) return;
    _waitingForStage = false;
    if (ZefWorldUIStageBase* stage = ZefWorldUIStageBase::inst())
        stage->OnStageReady -= foundation::Multicast<void()>(this, &ZefWorldUIProbe::OnStageReady);
}

void ZefWorldUIProbe::CreateUI() {
    // Makes repeated calls harmless: ui(), Start and the stage event can all arrive here, but only
    // one component is made.
    if (_ui || _hasDestory || packageName.empty() || componentName.empty()) return;
    ZefWorldUIStageBase* stage = ZefWorldUIStageBase::inst();
    if (!stage) return;
    _ui = stage->CreateUI(packageName, componentName, transform()->position());
    if (!_ui) return;
    // Either the full world pose is copied, or just the yaw, wrapped into one turn: -90 becomes
    // 270.
    if (_useGlobalAlign)
        Align2Global();
    else
        _ui->SetRotation(engine::Mathf::Repeat(transform()->eulerAngles().y, 360.0f));
    _ui->SetSortingOrder(_sortingOrder);
    OnUICreated();
    // OnEnable may have run before the component existed and so had no effect; the active state is
    // applied here, after the subclass hook.
    _ui->SetVisible(gameObject()->activeInHierarchy());
}

void ZefWorldUIProbe::Align2Global() {
    if (!_ui) return;
    const engine::Transform* t = transform();
    _ui->SetWorldPose(engine::gui::WorldPose{t->position(), t->rotation(), t->lossyScale()});
}

void ZefWorldUIProbe::SetUIVisible(bool value) {
    if (_ui && !_ui->isDisposed()) _ui->SetVisible(value);
}

void ZefWorldUIProbe::OnEnable() {
    SetUIVisible(true);
}

void ZefWorldUIProbe::OnDisable() {
    SetUIVisible(false);
}

void ZefWorldUIProbe::OnDestroy() {
    LeaveStage();
    if (_ui) _ui->Dispose();
    _ui.reset();
    // Stops a later ui() call from creating a new component for a destroyed object.
    _hasDestory = true;
}

void ZefWorldUIProbe::Serialize(engine::Archive& a) {
    a("packageName", packageName);
    a("componentName", componentName);
    a("_useGlobalAlign", _useGlobalAlign);
    a("_sortingOrder", _sortingOrder);
}

}  // namespace ui
