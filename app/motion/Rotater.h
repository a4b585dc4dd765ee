#pragma once
// Turns its object: towards a target that may turn meanwhile, or to a rotation. The listeners of the end
// of a turn are called once and then cleared; they may be added and removed from any thread.
#include <mutex>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/tween/Easing.h"
#include "foundation/core/DelegateDef.h"

namespace app {

class Rotater : public engine::Component {
    ENGINE_COMPONENT(Rotater)
public:
    // Each step mixes the four components of the start and the target's current rotation (not a
    // spherical interpolation). A target destroyed on the way ends the turn where it stands.
    void RotateTo(engine::Transform* target, float duration, engine::Ease ease);
    void RotateTo(engine::Quaternion rotation, float duration, engine::Ease ease);

    void AddRotateOver(const foundation::Action& a);
    void RemoveRotateOver(const foundation::Action& a);

private:
    void OnRotateOver();

    std::mutex _listenersLock;
    foundation::Action calleeOnRotateOver;
    engine::Quaternion _startRotation;
};

}  // namespace app
