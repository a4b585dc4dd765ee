/*
 * Records the gap to the target in Awake or SetTarget, then restores it in each LateUpdate.
 */
#include "app/motion/PositionFollower.h"

#include "engine/core/Archive.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Transform.h"

namespace app {

ENGINE_REGISTER_COMPONENT(PositionFollower);

void PositionFollower::Awake() {
    if (_target) _offset = transform()->position() - _target->position();
}

void PositionFollower::SetTarget(engine::Transform* target) {
    _target = engine::Ref<engine::Transform>(target);
    if (_target) _offset = transform()->position() - _target->position();
}

void PositionFollower::LateUpdate() {
    // The offset stays in world axes: when the target turns in place, this object neither turns
    // nor circles it.
    if (_target) transform()->setPosition(_target->position() + _offset);
}

void PositionFollower::Serialize(engine::Archive& a) {
    a("_target", _target);
}

}  // namespace app
