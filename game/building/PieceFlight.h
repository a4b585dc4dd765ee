#pragma once
// The flight of one piece of a destroyed room: thrown outwards, falling and spinning. The storeys
// below are solid: a piece coming down on them lands on the top, one flying at their sides stays out
// of their walls, and the ground stops whatever reaches it. Landed pieces slide to a stop.
#include "engine/core/Math.h"

namespace Game {

class PieceFlight {
public:
    static constexpr float kGravity = 60.0f;
    // Fraction of its sliding speed a landed piece loses per second.
    static constexpr float kFriction = 6.0f;

    PieceFlight() = default;
    PieceFlight(engine::Vector3 velocity, engine::Vector3 spin) : _velocity(velocity), _spin(spin) {}

    // `below` is the solid block of the storeys under the room; `groundY` the street's level;
    // `halfHeight` how far the piece reaches below its position as it is turned now: its lowest point
    // lands on the top and on the ground, never under them.
    void Step(engine::Vector3& position, float dt, const engine::Bounds& below, float groundY,
              float halfHeight = 0.0f);
    // How far a box of `size` turned by `rotation` reaches below its centre.
    static float HalfHeightOf(engine::Quaternion rotation, engine::Vector3 size);
    // Degrees turned this step about the piece's own axes.
    engine::Vector3 Turn(float dt) const { return _spin * dt; }
    engine::Vector3 velocity() const { return _velocity; }
    bool landed() const { return _landed; }

private:
    void Land(engine::Vector3& position, float y);

    engine::Vector3 _velocity;
    engine::Vector3 _spin;
    bool _landed = false;
    // The half height of the last step: where the piece was above the top is judged with it.
    float _lastHalfHeight = 0.0f;
};

}  // namespace Game
