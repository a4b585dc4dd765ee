#pragma once
// Moves its object: after a target that may move meanwhile, to a point, or along a path.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/tween/Easing.h"
#include "engine/tween/TweenTypes.h"
#include "foundation/core/DelegateDef.h"

namespace app {

class Mover : public engine::Component {
    ENGINE_COMPONENT(Mover)
public:
    // Each step goes the eased share of the way from the start to where the target is then. A target
    // destroyed on the way leaves the move heading for where it was last seen; onMoveOver still comes,
    // because callers finish their work there (a pooled object goes back, a sequence goes on).
    void MoveTo(engine::Transform* target, float duration, engine::Ease ease,
                foundation::Action onMoveOver = nullptr);
    void MoveTo(engine::Vector3 pos, float duration, engine::Ease ease,
                foundation::Action onMoveOver = nullptr);
    // Full 3D, open path, 10 samples per segment.
    void MoveToByCurvePath(const std::vector<engine::Vector3>& path, engine::PathType pathType,
                           float duration, engine::Ease ease, foundation::Action onMoveOver = nullptr);

private:
    engine::Vector3 _startPos;
    engine::Vector3 _lastTargetPos;
};

}  // namespace app
