/*
 * Loads UI packages by name, keeps track of which are loaded, loading or persistent, and converts
 * points between world and UI. A request puts its callback in _dicLoadingCallBack, then fetches
 * the package from a bundle or from the resources; both ways end in OnPackAdded, which records
 * success and runs the waiting callbacks. The conversions go through the main camera and flip the
 * y axis.
 */
#include "ui/framework/UITool.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/gui/GObject.h"
#include "engine/gui/UIPackage.h"
#include "engine/scene3d/Camera.h"
#include "engine/scene3d/Screen.h"
#include "foundation/assets/AssetBundle.h"

namespace ui {
namespace {

bool Has(const std::vector<std::string>& list, const std::string& name) {
    return std::find(list.begin(), list.end(), name) != list.end();
}

}  // namespace

void UITool::Init4ABMode(UseBandleMode calleeUseBandle, LoadBandle calleeLoadBandle) {
    _calleeUseBandleMode = std::move(calleeUseBandle);
    _calleeLoadBandle = std::move(calleeLoadBandle);
}

void UITool::LoadUIPackage(const std::string& packageName, bool needDisposeWhenRestart) {
    LoadUIPackage(packageName, Callback(), needDisposeWhenRestart, "");
}

void UITool::LoadUIPackage(const std::string& packageName, Callback onComplete, bool needDisposeWhenRestart,
                           const std::string& dirOffset) {
    // Noted before the loaded check, so a later request can still make a loaded package
    // persistent. A request with true does not take the mark back.
    if (!needDisposeWhenRestart && !Has(_lstPackPersistence, packageName))
        _lstPackPersistence.push_back(packageName);
    if (HasLoaded(packageName)) {
        if (onComplete) onComplete();
        return;
    }
    auto loading = _dicLoadingCallBack.find(packageName);
    if (loading != _dicLoadingCallBack.end()) {
        auto& list = loading->second;
        if (std::find(list.begin(), list.end(), onComplete) == list.end())
            list.push_back(std::move(onComplete));
        return;
    }
    // The entry marks the package as loading and must exist before the load starts:
    // OnPackBandleLoaded drops a bundle whose name has none. An empty callback is queued too and
    // skipped when the list runs.
    _dicLoadingCallBack[packageName].push_back(std::move(onComplete));
    if (_calleeLoadBandle && _calleeUseBandleMode && _calleeUseBandleMode(packageName)) {
        _calleeLoadBandle(packageName, [](std::shared_ptr<foundation::AssetBundle> bundle, std::string name) {
            OnPackBandleLoaded(bundle, std::move(name));
        });
        return;
    }
    // This path finishes within the call, so the callbacks have run on return. With no offset,
    // "GameMain" is read from "UI/GameMain".
    const bool added = engine::gui::UIPackage::AddPackage(UI_DIR + dirOffset + packageName) != nullptr;
    OnPackAdded(packageName, added);
}

void UITool::OnPackBandleLoaded(const std::shared_ptr<foundation::AssetBundle>& bundle,
                                std::string packName) {
    // The name must match the requested one letter for letter, as it is the map's key.
    if (packName.empty() || !_dicLoadingCallBack.count(packName)) {
        engine::Log::Warning("@UITool bundle for a package that is not loading: \"", packName, "\"");
        return;
    }
    bool added = false;
    if (bundle) {
        const std::string main = packName + "_fui";
        std::optional<std::string> desc = bundle->LoadText(main + ".json");
        if (!desc)
            engine::Log::Error("UI package ", packName, ": the bundle has no ", main, ".json");
        else
            added = engine::gui::UIPackage::AddPackageFromMemory(
                        packName, *desc,
                        [bundle](const std::string& file) -> std::optional<std::vector<uint8_t>> {
                            // The reader holds its own reference to the bundle, so files can still
                            // be read after this function has returned.
                            foundation::Bytes bytes = bundle->LoadBytes(file);
                            if (!bytes) return std::nullopt;
                            return *bytes;
                        }) != nullptr;
    }
    OnPackAdded(packName, added);
}

void UITool::OnPackAdded(const std::string& packageName, bool added) {
    // A refused package is not recorded as added, so that a later request tries again; the waiting
    // callbacks still run, as a loader calls back on failure too.
    if (added && !HasLoaded(packageName)) _lstPackAdded.push_back(packageName);
    auto it = _dicLoadingCallBack.find(packageName);
    if (it == _dicLoadingCallBack.end()) return;
    // The list is moved out and its entry erased before any callback runs, because a callback may
    // request packages and change the map. A request for this same package then finds it loaded
    // or, after a failure, starts a new load.
    std::vector<Callback> callbacks = std::move(it->second);
    _dicLoadingCallBack.erase(it);
    for (const Callback& cb : callbacks)
        if (cb) cb();
}

bool UITool::HasLoaded(const std::string& packageName) {
    return Has(_lstPackAdded, packageName);
}

bool UITool::IsPersistent(const std::string& packageName) {
    return Has(_lstPackPersistence, packageName);
}

// Persistence is not checked here, so a persistent package can be removed by name; its mark stays
// and applies again once it is reloaded.
void UITool::RemovePackage(const std::string& packageName) {
    if (!HasLoaded(packageName)) return;
    engine::gui::UIPackage::RemovePackage(packageName);
    std::erase(_lstPackAdded, packageName);
}

void UITool::RemoveAllPackage() {
    // Names are collected first because RemovePackage erases from _lstPackAdded, which would upset
    // a loop running over it.
    std::vector<std::string> drop;
    for (const std::string& name : _lstPackAdded)
        if (!IsPersistent(name)) drop.push_back(name);
    for (const std::string& name : drop) RemovePackage(name);
}

engine::Vector3 UITool::WorldPosToUIGlobalPos(engine::Vector3 worldPos) {
    const engine::Camera* cam = engine::Camera::main();
    if (!cam) return {};
    engine::Vector3 p = cam->WorldToScreenPoint(worldPos);
    // Projecting a point behind the camera flips it through the centre of projection, hence the
    // sign change. The negative z is passed on, so a caller can tell such a point.
    if (p.z < 0) {
        p.x = -p.x;
        p.y = -p.y;
    }
    // Screen y grows upward and UI y downward: in a window 720 high, screen y 100 becomes 620.
    return {p.x, static_cast<float>(engine::Screen::height()) - p.y, p.z};
}

engine::Vector2 UITool::WorldPosToUILocalPos(const engine::gui::GObject& component,
                                             engine::Vector3 worldPos) {
    const engine::Vector3 g = WorldPosToUIGlobalPos(worldPos);
    return component.GlobalToLocal({g.x, g.y});
}

// Undoes the y flip of WorldPosToUIGlobalPos; cameraForwardZ picks the depth, since a UI point
// alone only fixes a ray from the camera.
engine::Vector3 UITool::UIGlobalPosToWorldPos(engine::Vector2 uiGlobalPos, float cameraForwardZ) {
    const engine::Camera* cam = engine::Camera::main();
    if (!cam) return {};
    return cam->ScreenToWorldPoint(
        {uiGlobalPos.x, static_cast<float>(engine::Screen::height()) - uiGlobalPos.y, cameraForwardZ});
}

engine::Vector3 UITool::UILocalPosToWorldPos(const engine::gui::GObject& component,
                                             engine::Vector2 uiLocalPos, float cameraForwardZ) {
    return UIGlobalPosToWorldPos(component.LocalToGlobal(uiLocalPos), cameraForwardZ);
}

// Clears this class's own records and callbacks only; it does not ask UIPackage to remove
// anything.
void UITool::Reset() {
    UI_DIR = "UI/";
    _lstPackAdded.clear();
    _lstPackPersistence.clear();
    _dicLoadingCallBack.clear();
    _calleeUseBandleMode = {};
    _calleeLoadBandle = {};
}

namespace {
// What a fresh process starts with, again after a process reset.
const engine::ResetWithProcess reset(&UITool::Reset);
}  // namespace

}  // namespace ui
