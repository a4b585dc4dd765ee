#pragma once
// Lowers the frame-rate target from MaxFPS to 45 after repeated frames under a lower configured
// target, and raises it again a minute of game time later.
#include "engine/core/Component.h"

namespace app {

class AutoFPS : public engine::Component {
    ENGINE_COMPONENT(AutoFPS)
public:
    static constexpr int CMPT_FPS = 45;
    static constexpr int CHECK_CNT = 50;
    static constexpr float CHECK_IVT = 15.0f;
    // Seconds the lowered target stays before the next try at MaxFPS.
    static constexpr float HIGH_RETRY_DELAY = 60.0f;

    int MaxFPS = 60;

    static AutoFPS* inst() { return _inst; }

    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;
    void Serialize(engine::Archive& a) override;

    void TryHighFPS();
    void Turn2Cmpt();
    void OnAutoHigh();
    bool lowered() const { return _beCmpt; }

private:
    void RemoveHighTimers();

    static inline AutoFPS* _inst = nullptr;
    int _failCnt = 0;
    float _lastCheckTime = 0;
    bool _beCmpt = false;
    // Nothing increases it: the retry timer is always started.
    int _autoCmptCnt = 0;
};

}  // namespace app
