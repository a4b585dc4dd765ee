/*
 * Hosts UI components on a world-space panel. Awake listens for the panel being enabled; once its
 * root is known, OnStageReady is raised and CreateUI starts to work. Added components mark the
 * order dirty, and the next Update sorts them once, however many were added.
 */
#include "ui/framework/ZefWorldUIStageBase.h"

#include <algorithm>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/gui/UIPackage.h"
#include "engine/gui/UIPanelComponent.h"

namespace ui {

using engine::gui::GObject;

void ZefWorldUIStageBase::Awake() {
    SingletonMonoBase::Awake();
    if (auto* panel = GetComponent<engine::gui::UIPanelComponent>()) {
        _panelListener = panel->panel().onEnabled.Add([this] { ValidateRoot(); });
    } else {
        engine::Log::Warning("ZefWorldUIStageBase: ", name(), " carries no world-space panel");
    }
    // Comes before ValidateRoot, whose event can make listeners create components at once; the
    // package's classes must be bound by then.
    ValidateBinder();
    // A panel enabled before the stage woke has told nobody.
    ValidateRoot();
}

void ZefWorldUIStageBase::OnDestroy() {
    if (auto* panel = GetComponent<engine::gui::UIPanelComponent>())
        panel->panel().onEnabled.Remove(_panelListener);
    _panelListener = 0;
    SingletonMonoBase::OnDestroy();
}

void ZefWorldUIStageBase::ValidateRoot() {
    auto* panel = GetComponent<engine::gui::UIPanelComponent>();
    // The root is fetched once and kept, but the event is raised on each call that has a root.
    if (!_root && panel) _root = panel->panel().ui();
    if (_root) OnStageReady.Invoke();
}

void ZefWorldUIStageBase::Update() {
    if (!_isOrderDirty) return;
    // Cleared before sorting, so a component added from within SortUI is sorted in the next frame.
    _isOrderDirty = false;
    SortUI();
}

std::shared_ptr<GObject> ZefWorldUIStageBase::CreateUI(const std::string& packageName,
                                                       const std::string& componentName,
                                                       engine::Vector3 worldPos) {
    if (!_root) return nullptr;
    auto ui = engine::gui::UIPackage::CreateObject(packageName, componentName);
    if (ui) AddUIAt(ui, worldPos);
    return ui;
}

std::shared_ptr<GObject> ZefWorldUIStageBase::CreateUI(const std::string& url, engine::Vector3 worldPos) {
    if (!_root) return nullptr;
    auto ui = engine::gui::UIPackage::CreateObjectFromURL(url);
    if (ui) AddUIAt(ui, worldPos);
    return ui;
}

void ZefWorldUIStageBase::AddUIAt(const std::shared_ptr<GObject>& ui, engine::Vector3 worldPos) {
    if (!ui || !_root) return;
    SyncPos(*ui, worldPos);
    _root->AddChild(ui);
    _isOrderDirty = true;
}

void ZefWorldUIStageBase::SyncPos(GObject& ui, engine::Vector3 worldPos) {
    ui.SetXY(WorldPos2Local(worldPos));
}

engine::Vector2 ZefWorldUIStageBase::WorldPos2Local(engine::Vector3 pos) {
    if (!_tfCached) _tfCached = transform();
    const engine::Vector3 local = _tfCached->InverseTransformPoint(pos);
    // Flips y because the panel counts downwards: a local point (2, 3) becomes (2, -3). Depth is
    // dropped.
    return {local.x, -local.y};
}

void ZefWorldUIStageBase::CleanStageBeforeLoadScene() {
    // Empties the root but keeps it, so the stage stays ready.
    if (_root) _root->RemoveChildren(0, -1, true);
}

void ZefWorldUIStageBase::DefaultSortingRule() {
    if (!_root || _root->numChildren() <= 1) return;
    // Sorted in a separate list, since SetChildIndex rearranges the children themselves.
    std::vector<GObject*> order;
    for (const auto& c : _root->children()) order.push_back(c.get());
    // Stable, so components with equal y keep their relative order and do not swap between sorts.
    std::stable_sort(order.begin(), order.end(),
                     [](const GObject* a, const GObject* b) { return a->y() < b->y(); });
    // Filling indices from 0 upwards leaves those already placed untouched: y values 30, 10, 20
    // end up as 10, 20, 30.
    for (int i = 0; i < static_cast<int>(order.size()); ++i)
        _root->SetChildIndex(order[static_cast<size_t>(i)], i);
}

}  // namespace ui
