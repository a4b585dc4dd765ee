#include "game/building/PieceFlight.h"

#include <algorithm>
#include <cmath>

namespace Game {

using engine::Vector3;

void PieceFlight::Land(Vector3& position, float y) {
    position.y = y;
    _velocity.y = 0;
    _landed = true;
}

float PieceFlight::HalfHeightOf(engine::Quaternion rotation, Vector3 size) {
    // The vertical reach of each of the box's turned half axes, added up.
    const Vector3 x = rotation * Vector3::right(), y = rotation * Vector3::up(),
                  z = rotation * Vector3::forward();
    return 0.5f * (std::abs(x.y * size.x) + std::abs(y.y * size.y) + std::abs(z.y * size.z));
}

void PieceFlight::Step(Vector3& position, float dt, const engine::Bounds& below, float groundY,
                       float halfHeight) {
    // The centre is kept `halfHeight` above the top and the ground, as if they were that much higher.
    engine::Bounds raised = below;
    raised.SetMinMax(below.min(), below.max() + Vector3(0, halfHeight, 0));
    groundY += halfHeight;
    const Vector3 from = position;
    if (_landed) {
        const float keep = std::max(0.0f, 1.0f - kFriction * dt);
        _velocity.x *= keep;
        _velocity.z *= keep;
        _spin = _spin * keep;
    } else {
        _velocity.y -= kGravity * dt;
    }
    position = from + _velocity * dt;
    const Vector3 mn = raised.min(), mx = raised.max();
    const bool over = position.x > mn.x && position.x < mx.x && position.z > mn.z && position.z < mx.z;
    const bool wasAbove = from.y >= below.max().y + _lastHalfHeight - 1e-4f;
    _lastHalfHeight = halfHeight;
    if (over && position.y < mx.y && position.y > mn.y) {
        if (wasAbove || _landed) {
            Land(position, mx.y);
        } else {
            // Came in through a side: back to the wall it crossed, no further inwards.
            if (from.x <= mn.x || from.x >= mx.x) {
                position.x = from.x <= mn.x ? mn.x : mx.x;
                _velocity.x = 0;
            }
            if (from.z <= mn.z || from.z >= mx.z) {
                position.z = from.z <= mn.z ? mn.z : mx.z;
                _velocity.z = 0;
            }
        }
    }
    if (position.y < groundY) Land(position, groundY);
    // Resting on the top of the storeys below: fall again once slid off their edge.
    if (_landed && position.y > groundY && !over) _landed = false;
}

}  // namespace Game
