/*
 * Turns the object by tween and tells the listeners when a turn ends. A turn towards a Transform
 * reads its rotation at each step, while a turn to a fixed rotation uses the ready-made tween;
 * both end in OnRotateOver.
 */
#include "app/motion/Rotater.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

namespace app {

using engine::Quaternion;
using engine::Tweens;

ENGINE_REGISTER_COMPONENT(Rotater);

void Rotater::RotateTo(engine::Transform* target, float duration, engine::Ease ease) {
    _startRotation = transform()->rotation();
    engine::Ref<engine::Transform> to(target);
    Tweens::Float(0, 1, duration,
                  [this, to](float mix) {
                      if (!to) return;
                      float m = engine::Mathf::Clamp01(mix);
                      Quaternion a = _startRotation, b = to->rotation();
                      Quaternion q(a.x + (b.x - a.x) * m, a.y + (b.y - a.y) * m, a.z + (b.z - a.z) * m,
                                   a.w + (b.w - a.w) * m);
                      // Mixed components lose unit length. Halfway from (0, 0, 0, 1) to (0, 1, 0,
                      // 0) is (0, 0.5, 0, 0.5), length 0.707; normalized, it is a 90 degree turn
                      // about y.
                      transform()->setRotation(q.normalized());
                  })
        .SetEase(ease)
        .SetTarget(this)
        .OnComplete([this, to] {
            // If the target is gone, the listeners are not called and stay registered for the next
            // turn.
            if (to) OnRotateOver();
        });
}

void Rotater::RotateTo(Quaternion rotation, float duration, engine::Ease ease) {
    Tweens::Rotate(transform(), rotation, duration).SetEase(ease).SetTarget(this).OnComplete([this] {
        OnRotateOver();
    });
}

void Rotater::AddRotateOver(const foundation::Action& a) {
    std::lock_guard<std::mutex> g(_listenersLock);
    calleeOnRotateOver += a;
}

void Rotater::RemoveRotateOver(const foundation::Action& a) {
    std::lock_guard<std::mutex> g(_listenersLock);
    calleeOnRotateOver -= a;
}

void Rotater::OnRotateOver() {
    foundation::Action listeners;
    {
        std::lock_guard<std::mutex> g(_listenersLock);
        // The swap empties the list under the lock and the calls come after it is released, so a
        // listener can add or remove listeners without deadlock. One added then waits for the next
        // turn.
        std::swap(listeners, calleeOnRotateOver);
    }
    listeners();
}

}  // namespace app
