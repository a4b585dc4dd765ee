#pragma once
// Keeps its object facing a target, after all movement of each frame; can turn to it over a time first.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace app {

class LookAtTarget : public engine::Component {
    ENGINE_COMPONENT(LookAtTarget)
public:
    // From the next frame on.
    void LookAt(engine::Transform* target, engine::Vector3 up);
    // Turns to face where the target is now over `duration`, then keeps facing it.
    void LookAt(engine::Transform* target, engine::Vector3 up, float duration);
    engine::Transform* target() const { return _target.get(); }

    void LateUpdate() override;
    void Serialize(engine::Archive& a) override;

private:
    engine::Ref<engine::Transform> _target;
    engine::Vector3 _up = engine::Vector3::up();
};

}  // namespace app
