/*
 * Shows one world object at a time for a UI component. Both full Play overloads and ShowNativeObj
 * stop the previous effect, store their settings and go through Show, which scales and places the
 * object and may start an end timer. The timer leads to OnPlayEnd, which cleans up and then
 * reports completion. While an effect is up, _instPrefab and _wrapper refer to the same object,
 * and Stop destroys it.
 */
#include "screens/Gears/UIPrefabEffectWrapper.h"

#include "engine/core/Prefab.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/gui/UIPackage.h"
#include "foundation/time/TimeManager.h"
#include "ui/framework/UITool.h"

namespace UI::Gears {

std::shared_ptr<UIPrefabEffectWrapper> UIPrefabEffectWrapper::CreateInstance() {
    return engine::gui::UIPackage::CreateObject<UIPrefabEffectWrapper>(Items::PrefabEffectWrapper::PACKAGE,
                                                                       Items::PrefabEffectWrapper::NAME);
}

void UIPrefabEffectWrapper::OnConstruct() {
    gpHolder = GetChild<engine::gui::GGraph>(Items::PrefabEffectWrapper::gpHolder);
}

void UIPrefabEffectWrapper::Play(const std::string& strPrefabPath, std::function<void()> calleEnd,
                                 float durSec, engine::Vector2 standSize, bool autoRemove) {
    // Cancels the previous timer as well, so a replaced effect's callback is dropped without being
    // called.
    Stop(true);
    _strPath = strPrefabPath;
    // Show prefers a held template to the path, so an old one would hide the new path.
    _objPrefab.reset();
    calleeComplete = std::move(calleEnd);
    _durSec = durSec;
    _sizeStand = standSize;
    _autoRemove = autoRemove;
    Show(true);
}

void UIPrefabEffectWrapper::Play(std::shared_ptr<engine::Prefab> objPrefab, std::function<void()> calleEnd,
                                 float durSec, engine::Vector2 standSize, bool autoRemove) {
    Stop(true);
    _strPath.clear();
    _objPrefab = std::move(objPrefab);
    calleeComplete = std::move(calleEnd);
    _durSec = durSec;
    _sizeStand = standSize;
    _autoRemove = autoRemove;
    Show(true);
}

void UIPrefabEffectWrapper::Play(std::shared_ptr<engine::Prefab> objPrefab) {
    // Duration 0 starts no timer: the effect stays until it is stopped, replaced or disposed.
    Play(std::move(objPrefab), {}, 0, {0, 0}, true);
}

void UIPrefabEffectWrapper::ShowNativeObj(engine::GameObject* objPrefab, engine::Vector2 standSize,
                                          bool autoRemove) {
    Stop(true);
    calleeComplete = {};
    _durSec = 0;
    _sizeStand = standSize;
    _autoRemove = autoRemove;
    // The given object itself is shown, not a copy, and Stop will destroy it, so the caller gives
    // it up.
    _instPrefab = engine::Ref<engine::GameObject>(objPrefab);
    Show(false);
}

void UIPrefabEffectWrapper::Show(bool instantiate) {
    SetVisible(true);
    if (gpHolder) gpHolder->SetVisible(true);
    if (instantiate) {
        if (!_objPrefab && !_strPath.empty()) _objPrefab = engine::Resources::Load<engine::Prefab>(_strPath);
        _instPrefab = engine::Ref<engine::GameObject>(_objPrefab ? engine::Instantiate(_objPrefab) : nullptr);
    }
    // Without an object no timer starts, so the completion callback does not run either.
    if (!_instPrefab) return;
    engine::Transform* t = _instPrefab->transform();
    if (_sizeStand.sqrMagnitude() < 1e-10f) {
        t->setLocalScale({fixRatio, fixRatio, fixRatio});
    } else {
        // A 200 by 100 wrapper with a stand size of 100 by 100 and fixRatio 100 gives a scale of
        // (200, 100, 200); depth follows the width.
        const float sx = width() / _sizeStand.x * fixRatio;
        t->setLocalScale({sx, height() / _sizeStand.y * fixRatio, sx});
    }
    // Held once: the object stands where the holder's centre is on screen.
    if (!_wrapper) {
        _wrapper = _instPrefab;
        const engine::gui::GObject& at =
            gpHolder ? static_cast<const engine::gui::GObject&>(*gpHolder) : *this;
        t->setPosition(ui::UITool::UILocalPosToWorldPos(at, at.size() * 0.5f, WORLD_DEPTH));
    }
    // The callback captures this, so Stop, and through it Dispose, must cancel the timer.
    if (_durSec > 0)
        _endTimer = foundation::TimeManager::Add(
            _durSec, [this] { OnPlayEnd(); }, false, this);
}

void UIPrefabEffectWrapper::OnPlayEnd() {
    _endTimer = 0;
    // Copied to a local because the removal below may free this wrapper; nothing after it touches
    // a member.
    std::function<void()> complete = calleeComplete;
    if (_autoRemove) {
        Stop(true);
        if (_autoDispose) {
            if (parent())
                parent()->RemoveChild(this, true);
            else
                Dispose();
        }
    }
    if (complete) complete();
}

void UIPrefabEffectWrapper::CancelEndTimer() {
    if (_endTimer) foundation::TimeManager::Remove(_endTimer);
    _endTimer = 0;
}

void UIPrefabEffectWrapper::Stop(bool hide) {
    CancelEndTimer();
    if (_wrapper) engine::Destroy(_wrapper.get());
    _wrapper = {};
    _instPrefab = {};
    if (hide && !isDisposed()) SetVisible(false);
}

void UIPrefabEffectWrapper::Dispose() {
    Stop(false);
    engine::gui::GComponent::Dispose();
}

}  // namespace UI::Gears
