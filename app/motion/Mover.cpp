/*
 * Starts tweens that move the object and report their end through onMoveOver. To chase a
 * Transform, the tween runs a share from 0 to 1 and the end point is read again at each step; a
 * fixed point or a path uses a ready-made tween. _startPos and _lastTargetPos hold the state of
 * one chase.
 */
#include "app/motion/Mover.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

namespace app {

using engine::Tween;
using engine::Tweens;

ENGINE_REGISTER_COMPONENT(Mover);

void Mover::MoveTo(engine::Transform* target, float duration, engine::Ease ease,
                   foundation::Action onMoveOver) {
    _startPos = transform()->position();
    engine::Ref<engine::Transform> to(target);
    // A null target gives a move that stays in place but still calls onMoveOver after the
    // duration.
    _lastTargetPos = target ? target->position() : _startPos;
    Tween move = Tweens::Float(0, 1, duration, [this, to](float mix) {
        if (to) _lastTargetPos = to->position();
        // From x = 0 to a target at 10, share 0.5 gives 5, or 6 if the target has reached 12 by
        // then.
        transform()->setPosition(_startPos + (_lastTargetPos - _startPos) * engine::Mathf::Clamp01(mix));
    });
    move.SetEase(ease).SetTarget(this).OnComplete([onMoveOver] {
        if (onMoveOver) onMoveOver();
    });
}

void Mover::MoveTo(engine::Vector3 pos, float duration, engine::Ease ease, foundation::Action onMoveOver) {
    Tweens::Move(transform(), pos, duration).SetEase(ease).SetTarget(this).OnComplete([onMoveOver] {
        if (onMoveOver) onMoveOver();
    });
}

void Mover::MoveToByCurvePath(const std::vector<engine::Vector3>& path, engine::PathType pathType,
                              float duration, engine::Ease ease, foundation::Action onMoveOver) {
    Tweens::Path(transform(), path, duration, pathType, 10)
        .SetEase(ease)
        .SetTarget(this)
        .OnComplete([onMoveOver] {
            if (onMoveOver) onMoveOver();
        });
}

}  // namespace app
