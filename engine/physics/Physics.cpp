/*
 * Passes settings and stepping on to the PhysicsWorld singleton and answers ray and sphere queries
 * against its Bullet world. A query first syncs moved transforms, since Bullet would otherwise
 * test colliders at their old places. It then runs a Bullet callback that filters candidates by
 * layer and trigger setting, and maps the Bullet objects found back to colliders. No state is kept
 * here between calls.
 */
#include "engine/physics/Physics.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {
namespace {

// Rays longer than this are cut: the game world is far smaller, and Bullet's hit fractions lose
// precision over longer spans.
constexpr float kMaxRayLength = 1e5f;

bool HitsTriggers(QueryTriggerInteraction q) {
    if (q == QueryTriggerInteraction::UseGlobal) return PhysicsWorld::inst().queriesHitTriggers();
    return q == QueryTriggerInteraction::Collide;
}

// The group is the single bit 1 << layer that PhysicsWorld gives an object, so layer 2 has group 4
// and a mask without bit 4 skips it. The object's own mask is not consulted, so ignored layer
// pairs do not affect queries. A body without a solid shape is added with group 0 and no mask
// finds it. Triggers are known by their missing contact response.
bool Wanted(const btBroadphaseProxy* proxy, int layerMask, bool triggers) {
    if ((proxy->m_collisionFilterGroup & layerMask) == 0) return false;
    const auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    return triggers || o->hasContactResponse();
}

// The transform is the body's when there is one, even if the collider sits on a child object. When
// no collider can be found, collider, rigidbody and transform are all null.
RaycastHit MakeHit(const btCollisionObject* o, int childIndex, Vector3 origin, const btVector3& point,
                   const btVector3& normal) {
    RaycastHit hit;
    hit.point = FromBt(point);
    hit.normal = FromBt(normal.normalized());
    hit.distance = Vector3::Distance(origin, hit.point);
    hit.collider = PhysicsWorld::ColliderOf(o, childIndex);
    hit.rigidbody = hit.collider ? hit.collider->attachedRigidbody() : nullptr;
    hit.transform =
        hit.rigidbody ? hit.rigidbody->transform() : (hit.collider ? hit.collider->transform() : nullptr);
    return hit;
}

// For a compound shape Bullet puts the child's index in the triangle field. ColliderOf takes -1 as
// the first child, and ignores the index for a plain shape.
int ChildIndex(const btCollisionWorld::LocalRayResult& r) {
    return r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
}

struct ClosestRay : btCollisionWorld::ClosestRayResultCallback {
    ClosestRay(const btVector3& from, const btVector3& to, int mask, bool triggers)
        : ClosestRayResultCallback(from, to), layerMask(mask), hitTriggers(triggers) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return Wanted(proxy, layerMask, hitTriggers);
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        // Bullet calls this again only for a hit no farther than the last one, so the final index
        // belongs to the closest hit. It must be read now, because the local shape info lives only
        // during the call.
        childIndex = ChildIndex(r);
        return ClosestRayResultCallback::addSingleResult(r, normalInWorldSpace);
    }
    int layerMask;
    bool hitTriggers;
    int childIndex = -1;
};

struct AllRays : btCollisionWorld::AllHitsRayResultCallback {
    AllRays(const btVector3& from, const btVector3& to, int mask, bool triggers)
        : AllHitsRayResultCallback(from, to), layerMask(mask), hitTriggers(triggers) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return Wanted(proxy, layerMask, hitTriggers);
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        // One index for each hit, in step with the base class's arrays, so that RaycastAll can
        // read them all by the same i.
        childIndices.push_back(ChildIndex(r));
        return AllHitsRayResultCallback::addSingleResult(r, normalInWorldSpace);
    }
    int layerMask;
    bool hitTriggers;
    std::vector<int> childIndices;
};

struct Overlaps : btCollisionWorld::ContactResultCallback {
    Overlaps(const btCollisionObject* queried, int mask, bool triggers, std::vector<Collider*>& into)
        : query(queried), layerMask(mask), hitTriggers(triggers), found(into) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return Wanted(proxy, layerMask, hitTriggers);
    }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int index0,
                             const btCollisionObjectWrapper* w1, int, int index1) override {
        // Bullet can also report points where a gap still separates the shapes. Those are skipped,
        // while a distance of exactly 0 counts as touching.
        if (cp.getDistance() > 0.0f) return 0;
        // Bullet may hand over the pair in either order, so the other side and its index are
        // picked by finding the probe.
        bool queryFirst = w0->getCollisionObject() == query;
        const btCollisionObjectWrapper* other = queryFirst ? w1 : w0;
        // Compound children arrive with their own shape, which knows its collider.
        auto* c = static_cast<Collider*>(other->getCollisionShape()->getUserPointer());
        if (!c) c = PhysicsWorld::ColliderOf(other->getCollisionObject(), queryFirst ? index1 : index0);
        // One collider can yield several contact points; the search keeps it to one entry.
        if (c && std::find(found.begin(), found.end(), c) == found.end()) found.push_back(c);
        return 0;
    }
    const btCollisionObject* query;
    int layerMask;
    bool hitTriggers;
    std::vector<Collider*>& found;
};

bool RayEnds(Vector3 origin, Vector3 direction, float maxDistance, btVector3& from, btVector3& to) {
    Vector3 dir = direction.normalized();
    // The negated comparison refuses a NaN distance as well as zero and negative ones. An infinite
    // distance passes and is cut below.
    if (dir.sqrMagnitude() == 0.0f || !(maxDistance > 0.0f)) return false;
    float length = std::min(maxDistance, kMaxRayLength);
    from = ToBt(origin);
    to = ToBt(origin + dir * length);
    return true;
}

}  // namespace

void Physics::setGravity(Vector3 g) {
    PhysicsWorld::inst().setGravity(g);
}
void Physics::setKillHeight(float y) {
    PhysicsWorld::inst().setKillHeight(y);
}
void Physics::setSimulateCosmetic(bool on) {
    PhysicsWorld::inst().setSimulateCosmetic(on);
}
void Physics::setQueriesHitTriggers(bool on) {
    PhysicsWorld::inst().setQueriesHitTriggers(on);
}

// A real change rebuilds every simulated body and standalone collider in the world, so this suits
// setup better than frequent calls. Repeating the current setting costs nothing.
void Physics::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    PhysicsWorld::inst().IgnoreLayerCollision(layer1, layer2, ignore);
}

// `hit` is written only when the result is true; on a miss the caller's old value stays.
bool Physics::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance, int layerMask,
                      QueryTriggerInteraction query) {
    btVector3 from, to;
    if (!RayEnds(origin, direction, maxDistance, from, to)) return false;
    PhysicsWorld& world = PhysicsWorld::inst();
    world.SyncTransforms();
    ClosestRay ray(from, to, layerMask, HitsTriggers(query));
    world.collisionWorld().rayTest(from, to, ray);
    if (!ray.hasHit()) return false;
    hit = MakeHit(ray.m_collisionObject, ray.childIndex, origin, ray.m_hitPointWorld, ray.m_hitNormalWorld);
    return true;
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, float maxDistance, int layerMask,
                      QueryTriggerInteraction query) {
    RaycastHit ignored;
    return Raycast(origin, direction, ignored, maxDistance, layerMask, query);
}

// Each part of a compound body is reported by itself, so a ray through three parts of one body
// gives three hits with the same rigidbody.
std::vector<RaycastHit> Physics::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance,
                                            int layerMask, QueryTriggerInteraction query) {
    std::vector<RaycastHit> hits;
    btVector3 from, to;
    if (!RayEnds(origin, direction, maxDistance, from, to)) return hits;
    PhysicsWorld& world = PhysicsWorld::inst();
    world.SyncTransforms();
    AllRays ray(from, to, layerMask, HitsTriggers(query));
    world.collisionWorld().rayTest(from, to, ray);
    for (int i = 0; i < ray.m_collisionObjects.size(); ++i)
        hits.push_back(MakeHit(ray.m_collisionObjects[i], ray.childIndices[static_cast<size_t>(i)], origin,
                               ray.m_hitPointWorld[i], ray.m_hitNormalWorld[i]));
    // Bullet reports hits in the order it visits objects, not by distance. Equal distances keep
    // that order.
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return hits;
}

std::vector<Collider*> Physics::OverlapSphere(Vector3 position, float radius, int layerMask,
                                              QueryTriggerInteraction query) {
    std::vector<Collider*> found;
    OverlapSphere(position, radius, found, layerMask, query);
    return found;
}

void Physics::OverlapSphere(Vector3 position, float radius, std::vector<Collider*>& found, int layerMask,
                            QueryTriggerInteraction query) {
    found.clear();
    PhysicsWorld& world = PhysicsWorld::inst();
    world.SyncTransforms();
    // A zero or negative radius becomes 0.0001, so the query then acts much like a point test.
    btSphereShape sphere(std::max(radius, 1e-4f));
    // The probe is never added to the world, so other queries and the step do not meet it. It only
    // borrows the sphere, which must outlive the test.
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(position)));
    Overlaps overlaps(&probe, layerMask, HitsTriggers(query), found);
    world.collisionWorld().contactTest(&probe, overlaps);
}

// A step of zero or less does nothing. A length other than the last one makes the world reapply
// the bodies' damping first. Trigger and joint callbacks run before this returns.
void Physics::Simulate(float step) {
    PhysicsWorld::inst().Simulate(step);
}

void Physics::SyncTransforms() {
    PhysicsWorld::inst().SyncTransforms();
}

}  // namespace engine
