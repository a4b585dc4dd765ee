/*
 * Tests a pair in stages, masks first, then shared body, then motion, and refuses it at the first
 * stage that fails.
 */
#include "engine/physics/PairFilter.h"

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>

#include "engine/physics/PhysicsWorld.h"

namespace engine {
namespace {

bool IsStatic(const btCollisionObject* o) {
    int f = o->getCollisionFlags();
    return (f & btCollisionObject::CF_STATIC_OBJECT) && !(f & btCollisionObject::CF_KINEMATIC_OBJECT);
}

bool IsDynamic(const btCollisionObject* o) {
    return !o->isStaticOrKinematicObject();
}

}  // namespace

bool PairFilter::needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const {
    const auto* oa = static_cast<const btCollisionObject*>(a->m_clientObject);
    const auto* ob = static_cast<const btCollisionObject*>(b->m_clientObject);
    bool acceptA = (a->m_collisionFilterMask & b->m_collisionFilterGroup) != 0;
    bool acceptB = (b->m_collisionFilterMask & a->m_collisionFilterGroup) != 0;
    if (acceptA != acceptB) {
        int pa = oa->getUserIndex3(), pb = ob->getUserIndex3();
        // With priorities 2 and 1, where only the first side accepts, the pair goes on; swap the
        // priorities and it is refused.
        if (pa == pb || !(pa > pb ? acceptA : acceptB)) return false;
    } else if (!acceptA) {
        return false;
    }
    Rigidbody* ra = PhysicsWorld::BodyOf(oa);
    // The null test matters: two colliders without a body must not count as parts of the same one.
    if (ra && ra == PhysicsWorld::BodyOf(ob)) return false;
    bool triggerA = !oa->hasContactResponse(), triggerB = !ob->hasContactResponse();
    if (!triggerA && !triggerB) return IsDynamic(oa) || IsDynamic(ob);
    // Kinematic objects do not count as static here, so a trigger still meets them.
    return !IsStatic(oa) || !IsStatic(ob);
}

}  // namespace engine
