#include "game/building/PieceFlight.h"

#include <algorithm>

namespace Game {

using engine::Vector3;

void PieceFlight::Land(Vector3& position, float y) {
    position.y = y;
    _velocity.y = 0;
    _landed = true;
}

void PieceFlight::Step(Vector3& position, float dt, const engine::Bounds& below, float groundY) {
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
    const Vector3 mn = below.min(), mx = below.max();
    const bool over = position.x > mn.x && position.x < mx.x && position.z > mn.z && position.z < mx.z;
    if (over && position.y < mx.y && position.y > mn.y) {
        if (from.y >= mx.y) {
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
