/*
 * Runs position shakes through a single tween handle, _shakeTween, which also tells whether a
 * shake is in progress. Both Shake overloads fill in defaults, ask Prepare whether they may go on,
 * and convert the strength to the parent's scale before StartShake creates the tween.
 */
#include "app/motion/PositionShaker.h"

#include "engine/core/Archive.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

namespace app {

using engine::Vector3;

ENGINE_REGISTER_COMPONENT(PositionShaker);

namespace {
constexpr float kTiny = 0.0001f;
}

bool PositionShaker::Prepare(bool isForceReplay) {
    if (!_shakeTween.IsActive()) return true;
    if (!isForceReplay) return false;
    // Completing the old shake first keeps the new one from starting at a displaced position.
    _shakeTween.Kill(true);
    return true;
}

void PositionShaker::Shake(float duration, float strength, bool isForceReplay) {
    if (duration < kTiny) duration = _defalutShakeDuraiotn;
    if (strength < kTiny) strength = _defalutShakeStrength;
    if (!Prepare(isForceReplay)) return;
    // A strength of 0.3 under a parent scaled by 2 becomes 0.15. Only the x scale is read, so this
    // overload takes the parent to be scaled evenly.
    if (engine::Transform* p = transform()->parent()) strength /= p->lossyScale().x;
    StartShake(duration, Vector3(strength, strength, strength));
}

void PositionShaker::Shake(float duration, Vector3 strength, bool isForceReplay) {
    if (duration < kTiny) duration = _defalutShakeDuraiotn;
    if (strength.magnitude() < kTiny) strength = Vector3::one() * _defalutShakeStrength;
    if (engine::Transform* p = transform()->parent()) {
        Vector3 s = p->lossyScale();
        strength = {strength.x / s.x, strength.y / s.y, strength.z / s.z};
    }
    if (!Prepare(isForceReplay)) return;
    StartShake(duration, strength);
}

void PositionShaker::StartShake(float duration, Vector3 strength) {
    _shakeTween = engine::Tweens::ShakePosition(transform(), duration, strength, 10, 90.0f, false, true);
    _shakeTween.OnComplete([this] { _shakeTween = engine::Tween(); });
}

void PositionShaker::OnDestroy() {
    // The tween moves this transform and its callback captures this, so it must not outlive the
    // component.
    _shakeTween.Kill(false);
}

void PositionShaker::Serialize(engine::Archive& a) {
    a("_defalutShakeDuraiotn", _defalutShakeDuraiotn);
    a("_defalutShakeStrength", _defalutShakeStrength);
}

}  // namespace app
