#include "engine/physics/MaterialCombine.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicMaterial.h"

namespace engine {
namespace {

int Rank(PhysicMaterialCombine m) {
    switch (m) {
        case PhysicMaterialCombine::Average:
            return 0;
        case PhysicMaterialCombine::Minimum:
            return 1;
        case PhysicMaterialCombine::Multiply:
            return 2;
        case PhysicMaterialCombine::Maximum:
            return 3;
    }
    return 0;
}

// Bullet keeps contact points fixed on a rolling body for a while, and a capsule or sphere rolling on a box
// gains speed from them (it ends up spinning at its maximum angular velocity). A 2 mm lever of rolling
// resistance on contacts of round shapes cancels that and slows real rolling only slightly.
constexpr float kRollingResistance = 0.002f;

bool Rounded(const btCollisionObjectWrapper* w) {
    switch (w->getCollisionShape()->getShapeType()) {
        case SPHERE_SHAPE_PROXYTYPE:
        case CAPSULE_SHAPE_PROXYTYPE:
        case CONVEX_HULL_SHAPE_PROXYTYPE:
            return true;
        default:
            return false;
    }
}

const PhysicMaterial& MaterialOf(const btCollisionObjectWrapper* w) {
    static const PhysicMaterial kDefault;
    const auto* c = static_cast<const Collider*>(w->getCollisionShape()->getUserPointer());
    return c && c->sharedMaterial() ? *c->sharedMaterial() : kDefault;
}

bool OnContactAdded(btManifoldPoint& cp, const btCollisionObjectWrapper* a, int, int,
                    const btCollisionObjectWrapper* b, int, int) {
    const PhysicMaterial& ma = MaterialOf(a);
    const PhysicMaterial& mb = MaterialOf(b);
    cp.m_combinedFriction = MaterialCombine::Combine(ma.dynamicFriction, ma.frictionCombine,
                                                     mb.dynamicFriction, mb.frictionCombine);
    cp.m_combinedRestitution =
        MaterialCombine::Combine(ma.bounciness, ma.bounceCombine, mb.bounciness, mb.bounceCombine);
    if (Rounded(a) || Rounded(b)) cp.m_combinedRollingFriction = kRollingResistance;
    return true;
}

}  // namespace

float MaterialCombine::Combine(float a, PhysicMaterialCombine modeA, float b, PhysicMaterialCombine modeB) {
    PhysicMaterialCombine mode = Rank(modeA) >= Rank(modeB) ? modeA : modeB;
    switch (mode) {
        case PhysicMaterialCombine::Average:
            return (a + b) * 0.5f;
        case PhysicMaterialCombine::Minimum:
            return std::min(a, b);
        case PhysicMaterialCombine::Multiply:
            return a * b;
        case PhysicMaterialCombine::Maximum:
            return std::max(a, b);
    }
    return (a + b) * 0.5f;
}

void MaterialCombine::Install() {
    gContactAddedCallback = &OnContactAdded;
}

void MaterialCombine::Uninstall() {
    gContactAddedCallback = nullptr;
}

}  // namespace engine
