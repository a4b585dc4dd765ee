#include "game/platform/SlingshotBullet.h"

#include <cmath>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Transform.h"

namespace Game {

ENGINE_REGISTER_COMPONENT(SlingshotBullet);

namespace {
// A launch flatter than this never reaches another height; the stone then flies at the point itself.
constexpr float kMinVerticalForward = 1e-4f;
}  // namespace

void SlingshotBullet::SetTargetPos(engine::Vector3 pos) {
    const engine::Vector3 p = transform()->position();
    const engine::Vector3 f = transform()->forward();
    if (std::fabs(f.y) < kMinVerticalForward) {
        Bullet::SetTargetPos(pos);
        return;
    }
    const float t = std::fabs((pos.y - p.y) / f.y);
    Bullet::SetTargetPos(p + f * t);
}

}  // namespace Game
