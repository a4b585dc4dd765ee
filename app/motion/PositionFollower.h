#pragma once
// Keeps its object at a fixed offset from a target, after all movement of each frame.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace app {

class PositionFollower : public engine::Component {
    ENGINE_COMPONENT(PositionFollower)
public:
    // Takes the offset from where both stand now; null stops following.
    void SetTarget(engine::Transform* target);
    engine::Transform* target() const { return _target.get(); }

    void Awake() override;
    void LateUpdate() override;
    void Serialize(engine::Archive& a) override;

private:
    engine::Ref<engine::Transform> _target;
    engine::Vector3 _offset;
};

}  // namespace app
