#pragma once
// Shows a 3D effect object (a particle template) in the UI: the object stands in the world in front of
// the main camera where the wrapper's holder is on screen, scaled to the wrapper's size, for a number of
// seconds or for ever. Built from the "Gears" package item "PrefabEffectWrapper".
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/gui/GComponent.h"
#include "engine/gui/GGraph.h"
#include "screens/Gears/GearsItems.h"

namespace engine {
class GameObject;
class Prefab;
}  // namespace engine

namespace UI::Gears {

class UIPrefabEffectWrapper : public engine::gui::GComponent {
public:
    static constexpr const char* URL = Items::PrefabEffectWrapper::URL;
    // Distance in front of the camera at which the effect stands.
    static constexpr float WORLD_DEPTH = 10;
    static std::shared_ptr<UIPrefabEffectWrapper> CreateInstance();

    std::shared_ptr<engine::gui::GGraph> gpHolder;
    float fixRatio = 100;
    bool cloneMat = false;

    void Play(const std::string& strPrefabPath, std::function<void()> calleEnd, float durSec,
              engine::Vector2 standSize, bool autoRemove);
    void Play(std::shared_ptr<engine::Prefab> objPrefab, std::function<void()> calleEnd, float durSec,
              engine::Vector2 standSize, bool autoRemove);
    void Play(std::shared_ptr<engine::Prefab> objPrefab);
    void ShowNativeObj(engine::GameObject* objPrefab, engine::Vector2 standSize, bool autoRemove);
    void Stop(bool hide);
    void SetAutoDispose(bool on) { _autoDispose = on; }
    engine::GameObject* FetchNativeObject() const { return _instPrefab.get(); }
    template <class T>
    T* GetComponentFromNative() const;

    void OnConstruct() override;
    void Dispose() override;

private:
    void Show(bool instantiate);
    void OnPlayEnd();
    void CancelEndTimer();

    std::string _strPath;
    float _durSec = 0;
    std::function<void()> calleeComplete;
    std::shared_ptr<engine::Prefab> _objPrefab;
    engine::Ref<engine::GameObject> _instPrefab;
    engine::Vector2 _sizeStand;
    bool _autoRemove = false, _autoDispose = false;
    // The object held in the UI, while one is.
    engine::Ref<engine::GameObject> _wrapper;
    uint32_t _endTimer = 0;
};

}  // namespace UI::Gears

#include "engine/core/GameObject.h"

namespace UI::Gears {
template <class T>
T* UIPrefabEffectWrapper::GetComponentFromNative() const {
    return _instPrefab ? _instPrefab.get()->GetComponent<T>() : nullptr;
}
}  // namespace UI::Gears
