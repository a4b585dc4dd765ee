#pragma once
// The game's side of the SDK layer: the component on the object that carries the layer. Init starts
// the layer once and turns its two start-up events into the game's hooks: the consent step
// (MsgType.UMP_INIT, `isUmpInit`) and the layer's completion (MsgType.LOBBY_THIRD_INIT_COMPLETE, whose
// listeners — the ads' start-up — run before the game's cached analytics events are released). Kept
// across scene loads; a second instance removes itself.
#include <any>

#include "engine/core/Component.h"
#include "foundation/core/SingletonMonoBase.h"

namespace ThirdSdk {

class ThirdInit : public foundation::SingletonMonoBase<ThirdInit> {
    ENGINE_COMPONENT(ThirdInit)
public:
    // Until the preload window starts the layer, a start-up scene may ask for Init on the first frame.
    bool initOnStart = false;

    void Init();
    bool isUmpInit() const { return _isUmpInit; }
    bool hasInit() const { return _hasInit; }
    // The application paused (true) or resumed (false).
    void OnApplicationPause(bool pause);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void Serialize(engine::Archive& a) override;

private:
    void OnUmpInitCompleteEvent(std::any obj);
    void OnThirdInitCompleteEvent(std::any obj);

    bool _hasInit = false;
    bool _isUmpInit = false;
    int _pauseListener = -1;
};

}  // namespace ThirdSdk
