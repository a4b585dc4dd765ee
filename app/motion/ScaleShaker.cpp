/*
 * Shakes the scale by shrinking the object and letting it grow back, one sequence at a time.
 * _startScale keeps the size to return to.
 */
#include "app/motion/ScaleShaker.h"

#include "engine/core/Archive.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

namespace app {

using engine::Tweens;

ENGINE_REGISTER_COMPONENT(ScaleShaker);

void ScaleShaker::Shake(float duration, float strength, bool isForceReplay) {
    if (duration <= 0) duration = _defalutShakeDuraiotn;
    if (strength <= 0) strength = _defalutShakeStrength;
    if (_shakeTween.IsActive()) {
        if (!isForceReplay) return;
        _shakeTween.Kill(false);
        // Kill(false) leaves the scale part-way; without this line the shrunken size would be
        // taken as the new _startScale.
        transform()->setLocalScale(_startScale);
    }
    engine::Transform* t = transform();
    _startScale = t->localScale();
    _shakeTween = Tweens::Sequence();
    // Scale 2 with strength 0.25 shrinks to 1.5 in the first half and returns to 2 in the second.
    _shakeTween.Append(Tweens::Scale(t, _startScale * (1 - strength), duration / 2))
        .Append(Tweens::Scale(t, _startScale, duration / 2));
    _shakeTween.SetAutoKill(true).OnKill([this] { _shakeTween = engine::TweenSequence(); });
}

void ScaleShaker::OnDestroy() {
    _shakeTween.Kill(false);
}

void ScaleShaker::Serialize(engine::Archive& a) {
    a("_defalutShakeDuraiotn", _defalutShakeDuraiotn);
    a("_defalutShakeStrength", _defalutShakeStrength);
}

}  // namespace app
