/*
 * Aims the object by two routes that meet in _target: the immediate call sets it at once, the
 * timed one when its tween completes. While _target is set, LateUpdate aims again each frame.
 */
#include "app/motion/LookAtTarget.h"

#include "engine/core/Archive.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

namespace app {

ENGINE_REGISTER_COMPONENT(LookAtTarget);

// Null clears _target and so ends the following; the timed overload ignores null.
void LookAtTarget::LookAt(engine::Transform* target, engine::Vector3 up) {
    _target = engine::Ref<engine::Transform>(target);
    _up = up;
}

void LookAtTarget::LookAt(engine::Transform* target, engine::Vector3 up, float duration) {
    if (!target) return;
    engine::Ref<engine::Transform> to(target);
    engine::Tweens::LookAt(transform(), target->position(), duration, up)
        .SetTarget(this)
        .OnComplete([this, to, up] {
            _target = to;
            _up = up;
        });
}

void LookAtTarget::LateUpdate() {
    if (_target) transform()->LookAt(_target->position(), _up);
}

void LookAtTarget::Serialize(engine::Archive& a) {
    a("_target", _target);
    a("_up", _up);
}

}  // namespace app
