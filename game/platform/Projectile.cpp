/*
 * Supplies the default impact, which removes the projectile whether or not it has a target.
 */
#include "game/platform/Projectile.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

namespace Game {

void Projectile::Attack() {
    if (_target) _target->Hit(_damage, transform()->position());
    engine::Destroy(gameObject());
}

}  // namespace Game
