#pragma once
// Squeezes its object: shrinks it by `strength` over half the duration and brings it back over the rest.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/tween/TweenSequence.h"

namespace app {

class ScaleShaker : public engine::Component {
    ENGINE_COMPONENT(ScaleShaker)
public:
    // A duration or strength of 0 or less takes the default. While a squeeze runs, a new one is
    // ignored, unless forced: then the running one stops and the scale is restored first.
    void Shake(float duration, float strength, bool isForceReplay);
    bool isShaking() const { return _shakeTween.IsActive(); }

    float _defalutShakeDuraiotn = 0.2f;
    float _defalutShakeStrength = 0.1f;

    void OnDestroy() override;
    void Serialize(engine::Archive& a) override;

private:
    engine::TweenSequence _shakeTween;
    engine::Vector3 _startScale = engine::Vector3::one();
};

}  // namespace app
