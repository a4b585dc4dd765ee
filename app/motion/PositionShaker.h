#pragma once
// Shakes its object's position around its place, one shake at a time; the strength is in world units.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace app {

class PositionShaker : public engine::Component {
    ENGINE_COMPONENT(PositionShaker)
public:
    // A duration or strength below 0.0001 takes the default. While a shake runs, a new one is ignored,
    // unless forced: then the running one ends at once (the object back at its place) first.
    void Shake(float duration, float strength, bool isForceReplay);
    // A strength shorter than 0.0001 becomes the default on every axis.
    void Shake(float duration, engine::Vector3 strength, bool isForceReplay);
    bool isShaking() const { return _shakeTween.IsActive(); }

    float _defalutShakeDuraiotn = 0.3f;
    float _defalutShakeStrength = 0.3f;

    void OnDestroy() override;
    void Serialize(engine::Archive& a) override;

private:
    // False when the call is to be ignored.
    bool Prepare(bool isForceReplay);
    void StartShake(float duration, engine::Vector3 strength);

    engine::Tween _shakeTween;
};

}  // namespace app
