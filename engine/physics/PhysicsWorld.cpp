#include "engine/physics/PhysicsWorld.h"

#include <BulletCollision/CollisionDispatch/btSimulationIslandManager.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <climits>
#include <string>
#include <typeinfo>

#include "engine/core/Check.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/BulletMemory.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/Collider.h"
#include "engine/physics/CosmeticIslandSolver.h"
#include "engine/physics/MaterialCombine.h"
#include "engine/physics/PairFilter.h"
#include "engine/physics/Rigidbody.h"

namespace engine {
namespace {
PhysicsWorld* g_world = nullptr;

// Bullet's dispatcher with room for a level's contact manifolds from the start.
class ReservedDispatcher : public btCollisionDispatcher {
public:
    ReservedDispatcher(btCollisionConfiguration* config, int manifolds) : btCollisionDispatcher(config) {
        m_manifoldsPtr.reserve(manifolds);
    }
};

// Bullet's world with room for a level's joints in its lists of them.
class ReservedDynamicsWorld : public btDiscreteDynamicsWorld {
public:
    ReservedDynamicsWorld(btDispatcher* dispatcher, btBroadphaseInterface* broadphase,
                          btConstraintSolver* solver, btCollisionConfiguration* config, int joints)
        : btDiscreteDynamicsWorld(dispatcher, broadphase, solver, config) {
        m_constraints.reserve(joints);
        m_sortedConstraints.reserve(joints);
    }
};

// Bullet's pair cache has no way to reserve: its arrays (and hash table) grow as pairs come. Pairs of
// stand-in proxies, added and removed, leave it with room for `pairs` (the order of real pairs does not
// depend on the room).
void ReservePairs(btOverlappingPairCache& cache, btDispatcher& dispatcher, int pairs) {
    std::vector<btBroadphaseProxy> proxies(static_cast<size_t>(pairs) + 1);
    for (size_t i = 0; i < proxies.size(); ++i) {
        proxies[i].m_uniqueId = static_cast<int>(i);
        proxies[i].m_collisionFilterGroup = proxies[i].m_collisionFilterMask = -1;
    }
    for (size_t i = 1; i < proxies.size(); ++i) cache.addOverlappingPair(&proxies[0], &proxies[i]);
    for (size_t i = proxies.size() - 1; i > 0; --i)
        cache.removeOverlappingPair(&proxies[0], &proxies[i], &dispatcher);
}
}  // namespace

PhysicsWorld& PhysicsWorld::inst() {
    static PhysicsWorld w;
    return w;
}

// Unlike inst(), this never creates the world, so code running during teardown can ask for it and
// must handle null.
PhysicsWorld* PhysicsWorld::existing() {
    return g_world;
}

PhysicsWorld::PhysicsWorld() : fixedDelta_(Time::fixedDeltaTime()) {
    // The runtime is made first so that it outlives the world: objects destroyed at process end find
    // the world already gone and only free their own parts.
    Runtime& runtime = Runtime::inst();
    // The broadphase tree's nodes for the objects of a level (two a proxy), ready before it loads.
    BulletMemory::Reserve(sizeof(btDbvtNode), 2 * kReservedObjects);
    // The island arrays Bullet keeps to itself (an island's bodies and manifolds) grow by doubling, to
    // the size of the largest island yet: blocks for each step of that growth.
    for (size_t bytes = sizeof(void*); bytes <= BulletMemory::kLargestKept; bytes *= 2)
        BulletMemory::Reserve(bytes, bytes <= kSmallArray ? kSmallArrays : kLargeArrays);
    // What a body joining in play still takes (a level's ragdolls going limp for the first time; welded
    // bodies and their joints make their Bullet objects when enabled): its compound shape's child, its
    // proxy and the bodies' lists of their joints; compound shapes are the size of the island arrays of
    // 16 bodies, which take that class too.
    BulletMemory::Reserve(sizeof(btCompoundShape), kPooledBodies);
    BulletMemory::Reserve(sizeof(btCompoundShapeChild), kPooledBodies);
    BulletMemory::Reserve(sizeof(btDbvtProxy), kPooledBodies);
    BulletMemory::Reserve(2 * sizeof(btTypedConstraint*), 2 * kPooledBodies);
    BulletMemory::Reserve(4 * sizeof(btTypedConstraint*), kPooledBodies);
    filter_ = std::make_unique<PairFilter>();
    config_ = std::make_unique<btDefaultCollisionConfiguration>();
    dispatcher_ = std::make_unique<ReservedDispatcher>(config_.get(), kReservedPairs);
    auto broadphase = std::make_unique<btDbvtBroadphase>();
    // Bounds stretched along the motion: falling bodies (ragdolls thrown from the top reach 50 m/s)
    // are reinserted in the tree far less often.
    broadphase->setVelocityPrediction(kBroadphasePrediction);
    broadphase_ = std::move(broadphase);
    solver_ = std::make_unique<CosmeticIslandSolver>();
    world_ = std::make_unique<ReservedDynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(),
                                                     config_.get(), kReservedBodies);
    world_->setGravity(ToBt(gravity_));
    // Each island solved alone, so that cosmetic ones get their fewer iterations.
    world_->getSolverInfo().m_minimumSolverBatchSize = 1;
    // Static colliders sleep and are only updated when they move.
    world_->setForceUpdateAllAabbs(false);
    ReservePairs(*broadphase_->getOverlappingPairCache(), *dispatcher_, kReservedPairs);
    world_->getSimulationIslandManager()->getUnionFind().allocate(kReservedObjects);
    world_->getCollisionObjectArray().reserve(kReservedObjects);
    world_->getNonStaticRigidBodies().reserve(kReservedBodies);
    broadphase_->getOverlappingPairCache()->setOverlapFilterCallback(filter_.get());
    // Our lists of members and the step's scratch lists, so that a level's bodies joining do not grow them.
    bodies_.reserve(kReservedBodies);
    dormant_.reserve(kReservedBodies);
    scratchAwake_.reserve(kReservedBodies);
    scratchMoved_.reserve(kReservedBodies);
    scratchOrder_.reserve(kReservedBodies);
    standalone_.reserve(kReservedObjects);
    joints_.reserve(kReservedBodies);
    scratchRebuild_.reserve(kReservedBodies);
    scratchColliders_.reserve(kReservedBodies);
    MaterialCombine::Install();
    systemId_ =
        runtime.AddSystem(Phase::FixedStep, 0, [] { PhysicsWorld::inst().Simulate(Time::fixedDeltaTime()); });
    g_world = this;
    // The next run finds a fresh world's settings; its bodies went with the scene.
    ProcessState::inst().OnReset({}, [this, gravity = gravity_, killHeight = killHeight_,
                                      hits = queriesHitTriggers_, cosmetic = simulateCosmetic_] {
        setGravity(gravity);
        killHeight_ = killHeight;
        queriesHitTriggers_ = hits;
        setSimulateCosmetic(cosmetic);
        fixedDelta_ = Time::fixedDeltaTime();
        layers_ = LayerCollisionMatrix();
        RefilterAll();
    });
}

PhysicsWorld::~PhysicsWorld() {
    g_world = nullptr;
    Runtime::inst().RemoveSystem(systemId_);
    for (CharacterJoint* j : joints_) {
        Disconnect(j);
        j->registered_ = false;
    }
    bodies_.insert(bodies_.end(), dormant_.begin(), dormant_.end());
    for (Rigidbody* rb : bodies_) {
        if (rb->inWorld_) world_->removeRigidBody(rb->body_.get());
        for (Collider* c : rb->colliders_) {
            c->attached_ = nullptr;
            c->inCompound_ = false;
            c->registered_ = false;
        }
        rb->colliders_.clear();
        rb->inWorld_ = rb->registered_ = false;
    }
    for (Collider* c : standalone_) {
        world_->removeCollisionObject(c->object_.get());
        c->object_.reset();
        c->registered_ = false;
    }
    MaterialCombine::Uninstall();
    world_.reset();
}

btCollisionWorld& PhysicsWorld::collisionWorld() {
    return *world_;
}

void PhysicsWorld::setGravity(Vector3 g) {
    gravity_ = g;
    world_->setGravity(ToBt(g));
    for (Rigidbody* rb : bodies_) {
        if (!rb->body_) continue;
        rb->ApplyGravity(g);
        if (!rb->isKinematic_) rb->body_->activate(true);
    }
}

// Returns early when nothing changes, since a change re-adds every body and standalone collider.
void PhysicsWorld::IgnoreLayerCollision(int a, int b, bool ignore) {
    if (layers_.IsIgnored(a, b) == ignore) return;
    layers_.Ignore(a, b, ignore);
    RefilterAll();
}

void PhysicsWorld::setSimulateCosmetic(bool on) {
    if (simulateCosmetic_ == on) return;
    simulateCosmetic_ = on;
    // Waking ones join the world in the order they first came.
    std::vector<Rigidbody*> cosmetic;
    for (Rigidbody* rb : on ? dormant_ : bodies_)
        if (rb->cosmetic_) cosmetic.push_back(rb);
    for (Rigidbody* rb : cosmetic) {
        // Parts may have moved to other bodies while this one slept out of the world.
        std::vector<Collider*>& parts = scratchColliders_;
        parts = rb->colliders_;
        for (Collider* c : parts)
            if (c->registered_) Relink(c, nullptr);
        Rebuild(rb);
    }
}

bool PhysicsWorld::Dormant(const Rigidbody* rb) const {
    return rb->suspended_ || (rb->cosmetic_ && !simulateCosmetic_);
}

void PhysicsWorld::FileBody(Rigidbody* rb, bool dormant) {
    if (rb->dormant_ == dormant) return;
    std::erase(rb->dormant_ ? dormant_ : bodies_, rb);
    (dormant ? dormant_ : bodies_).push_back(rb);
    rb->dormant_ = dormant;
}

// Group and mask are handed to Bullet when an object is added, so a changed layer matrix only
// takes effect by adding everything again.
void PhysicsWorld::RefilterAll() {
    for (size_t i = 0; i < bodies_.size(); ++i) Rebuild(bodies_[i]);
    for (size_t i = 0; i < standalone_.size(); ++i) BuildStandalone(standalone_[i]);
}

// Exclude is applied last and beats include. Layer 3 gives group 8; if the matrix accepts 0b0111,
// include is 0b1000 and exclude is 0b0001, the mask is 0b1110. The unsigned shift keeps layer 31
// well defined.
void PhysicsWorld::FilterOf(int layer, int include, int exclude, int& group, int& mask) const {
    group = static_cast<int>(1u << LayerCollisionMatrix::Clamp(layer));
    mask = static_cast<int>((layers_.CollidesWith(layer) | static_cast<uint32_t>(include)) &
                            ~static_cast<uint32_t>(exclude));
}

// An out-of-range child index, such as a negative one, falls back to the first part. Null comes
// back for an empty compound or an object without a shape.
Collider* PhysicsWorld::ColliderOf(const btCollisionObject* o, int childIndex) {
    const btCollisionShape* shape = o->getCollisionShape();
    if (shape && shape->isCompound()) {
        const auto* compound = static_cast<const btCompoundShape*>(shape);
        int n = compound->getNumChildShapes();
        if (n == 0) return nullptr;
        if (childIndex < 0 || childIndex >= n) childIndex = 0;
        return static_cast<Collider*>(compound->getChildShape(childIndex)->getUserPointer());
    }
    // Collider shapes carry their collider (a body with one part uses that part's shape directly).
    return shape ? static_cast<Collider*>(shape->getUserPointer()) : nullptr;
}

// The user index must be read before the user pointer is cast, since the pointer leads to a
// different type for each tag. A standalone collider without a body gives null, as does an
// untagged object.
Rigidbody* PhysicsWorld::BodyOf(const btCollisionObject* o) {
    switch (o->getUserIndex()) {
        case kBodyTag:
            return static_cast<Rigidbody*>(o->getUserPointer());
        case kColliderTag:
            return static_cast<Collider*>(o->getUserPointer())->attachedRigidbody();
        default:
            return nullptr;
    }
}

// ---- Membership ------------------------------------------------------------------------------------

void PhysicsWorld::Add(Rigidbody* rb) {
    Add(std::span<Rigidbody* const>(&rb, 1));
}

void PhysicsWorld::Add(std::span<Rigidbody* const> joining) {
    std::vector<Rigidbody*>& rebuild = scratchRebuild_;
    rebuild.clear();
    for (Rigidbody* rb : joining) {
        if (!ENGINE_CHECK(!rb->registered_, "a body joined the physics world twice")) continue;
        rb->registered_ = true;
        bodies_.push_back(rb);
        rebuild.push_back(rb);
    }
    // The step's scratch lists follow the bodies' room, so a step never grows them.
    scratchAwake_.reserve(bodies_.capacity());
    scratchMoved_.reserve(bodies_.capacity());
    scratchOrder_.reserve(bodies_.capacity());
    // Colliders below that had no nearer body move into the nearest one now.
    const size_t joined = rebuild.size();
    for (size_t i = 0; i < joined; ++i) {
        rebuild[i]->gameObject()->GetComponentsInChildren(true, scratchColliders_);
        for (Collider* c : scratchColliders_)
            if (c->registered_) Relink(c, &rebuild);
    }
    RebuildAll(rebuild);
}

void PhysicsWorld::Remove(Rigidbody* rb) {
    Remove(std::span<Rigidbody* const>(&rb, 1));
}

void PhysicsWorld::Remove(std::span<Rigidbody* const> leaving) {
    std::vector<Collider*>& attached = scratchColliders_;
    attached.clear();
    for (Rigidbody* rb : leaving) {
        if (!ENGINE_CHECK(rb->registered_, "a body left the physics world it was not in")) continue;
        DetachJoints(rb);
        if (rb->inWorld_) world_->removeRigidBody(rb->body_.get());
        rb->inWorld_ = false;
        rb->registered_ = false;
        std::erase(rb->dormant_ ? dormant_ : bodies_, rb);
        rb->dormant_ = false;
        if (rb->body_) {
            rb->velocity_ = FromBt(rb->body_->getLinearVelocity());
            rb->angularVelocity_ = FromBt(rb->body_->getAngularVelocity());
        }
        attached.insert(attached.end(), rb->colliders_.begin(), rb->colliders_.end());
    }
    std::vector<Rigidbody*>& rebuild = scratchRebuild_;
    rebuild.clear();
    for (Collider* c : attached) Relink(c, &rebuild);
    for (Rigidbody* rb : leaving) {
        if (rb->registered_) continue;
        rb->colliders_.clear();
        rb->Retire();
        std::erase(rebuild, rb);
    }
    RebuildAll(rebuild);
}

// Builds each listed body once, however many colliders named it. If three colliders move from A to
// a new body N, the list is N, A, N, A, N, A, N, and two rebuilds are done instead of seven.
void PhysicsWorld::RebuildAll(std::vector<Rigidbody*>& bodies) {
    // In first-come order: the order bodies enter Bullet shapes the solver's results.
    for (size_t i = 0; i < bodies.size(); ++i)
        if (std::find(bodies.begin(), bodies.begin() + static_cast<std::ptrdiff_t>(i), bodies[i]) ==
            bodies.begin() + static_cast<std::ptrdiff_t>(i))
            Rebuild(bodies[i]);
}

void PhysicsWorld::Rebuild(Rigidbody* rb) {
    if (!rb->registered_) return;
    DetachJoints(rb);
    if (rb->inWorld_) world_->removeRigidBody(rb->body_.get());
    rb->inWorld_ = false;
    // A dormant body has no Bullet body: it keeps the velocities it had and takes no forces, and is
    // made again (with its parts as they are then) when it wakes.
    if (Dormant(rb)) {
        if (rb->body_) {
            rb->velocity_ = FromBt(rb->body_->getLinearVelocity());
            rb->angularVelocity_ = FromBt(rb->body_->getAngularVelocity());
            rb->Retire();
        }
        FileBody(rb, true);
        rb->RecordSync();
        return;
    }
    FileBody(rb, false);
    rb->Build(gravity_, fixedDelta_);
    int group = 0, mask = 0;
    if (rb->hasSolidShape_) {
        int include = rb->includeLayers_, exclude = rb->excludeLayers_, priority = INT_MIN;
        for (const Collider* c : rb->colliders_) {
            if (!c->inCompound_) continue;
            include |= c->includeLayers_;
            exclude |= c->excludeLayers_;
            priority = std::max(priority, c->layerOverridePriority_);
        }
        FilterOf(rb->gameObject()->layer(), include, exclude, group, mask);
        rb->body_->setUserIndex3(priority);
    }
    world_->addRigidBody(rb->body_.get(), group, mask);
    rb->inWorld_ = true;
    rb->RecordSync();
    AttachJoints();
}

void PhysicsWorld::SyncBody(Rigidbody* rb, bool updateBounds) {
    if (!rb->inWorld_) return;
    Rigidbody::PartsChange change = rb->PartsChanged();
    if (change == Rigidbody::PartsChange::Rebuild) {
        Rebuild(rb);
        return;
    }
    if (change == Rigidbody::PartsChange::Placement) rb->PlaceParts();
    rb->Teleport();
    // Teleporting wakes the body: the step renews its bounds.
    if (updateBounds) world_->updateSingleAabb(rb->body_.get());
    rb->RecordSync();
}

void PhysicsWorld::Add(Collider* c) {
    if (!ENGINE_CHECK(!c->registered_, "a collider joined the physics world twice")) return;
    c->registered_ = true;
    c->moving_ = false;
    c->joinedAtStep_ = steps_;
    Relink(c, nullptr);
}

void PhysicsWorld::Remove(Collider* c) {
    if (!ENGINE_CHECK(c->registered_, "a collider left the physics world it was not in")) return;
    c->registered_ = false;
    Relink(c, nullptr);
    triggers_.Forget(c);
}

// Relink comes first because a changed trigger flag may move the collider between a body's shape
// and its own object. The rebuild after it also covers changes that leave it where it is.
void PhysicsWorld::Rebuild(Collider* c) {
    if (!c->registered_) return;
    Relink(c, nullptr);
    if (c->inCompound_)
        Rebuild(c->attached_);
    else if (c->object_)
        BuildStandalone(c);
}

Rigidbody* PhysicsWorld::FindBody(const Collider* c) {
    return BodyAt(c->transform());
}

Rigidbody* PhysicsWorld::BodyAt(const Transform* from) {
    // Rigidbody is final: comparing the type is exact, and far cheaper than a cast (this runs for every
    // moved collider every step).
    for (const Transform* t = from; t; t = t->parent())
        for (auto& comp : t->gameObject()->components()) {
            Component& candidate = *comp;
            if (typeid(candidate) != typeid(Rigidbody)) continue;
            auto* rb = static_cast<Rigidbody*>(comp.get());
            if (rb->registered_) return rb;
        }
    return nullptr;
}

// A solid collider under a body becomes part of that body's shape. A trigger under a body keeps
// its own object but remembers the body in attached_, and a collider without a body stands alone.
// Nothing is done if all three facts already match.
void PhysicsWorld::Relink(Collider* c, std::vector<Rigidbody*>* rebuild) {
    Rigidbody* body = c->registered_ ? FindBody(c) : nullptr;
    bool compound = body && !c->isTrigger_;
    bool standalone = c->registered_ && !compound;
    if (c->attached_ == body && c->inCompound_ == compound && (c->object_ != nullptr) == standalone) return;
    auto later = [this, rebuild](Rigidbody* rb) {
        if (rebuild)
            rebuild->push_back(rb);
        else
            Rebuild(rb);
    };
    // Only a solid part changes the shape of the body it leaves, so an attached trigger causes no
    // rebuild. Moving a solid collider from A to B rebuilds A, then B.
    Rigidbody* left = c->inCompound_ ? c->attached_ : nullptr;
    if (c->attached_) std::erase(c->attached_->colliders_, c);
    DropStandalone(c);
    c->attached_ = body;
    c->inCompound_ = compound;
    if (body) body->colliders_.push_back(c);
    if (standalone) BuildStandalone(c);
    if (left) later(left);
    if (compound && body != left) later(body);
}

// Creates the collision object or refreshes an existing one. An existing object leaves the world
// first, because its filter is passed when it is added again at the end.
void PhysicsWorld::BuildStandalone(Collider* c) {
    if (c->object_) {
        world_->removeCollisionObject(c->object_.get());
    } else {
        c->object_ = std::make_unique<btCollisionObject>();
        standalone_.push_back(c);
    }
    c->EnsureShape();
    btCollisionObject* o = c->object_.get();
    o->setCollisionShape(c->shape_.get());
    Vector3 p;
    Quaternion q;
    c->WorldPose(p, q);
    o->setWorldTransform(ToBt(p, q));
    // Both placements are set alike so that Bullet sees no motion between an old place and the new
    // one.
    o->setInterpolationWorldTransform(ToBt(p, q));
    // A collider attached to a body moves with it, so it is treated as a mover from the start.
    bool moving = c->moving_ || c->attached_;
    int flags = btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
    if (moving) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    // Overlaps are still detected, but nothing is pushed apart.
    if (c->isTrigger_) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    o->setCollisionFlags(flags);
    // Movers must stay awake to have their bounds updated in each step, while still colliders are
    // put to sleep and cost no updates.
    o->forceActivationState(moving ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
    o->setUserPointer(c);
    o->setUserIndex(kColliderTag);
    o->setUserIndex3(c->layerOverridePriority_);
    int include = c->includeLayers_, exclude = c->excludeLayers_;
    if (c->attached_) {
        include |= c->attached_->includeLayers_;
        exclude |= c->attached_->excludeLayers_;
    }
    int group, mask;
    FilterOf(c->gameObject()->layer(), include, exclude, group, mask);
    world_->addCollisionObject(o, group, mask);
    c->syncedVersion_ = c->transform()->changeVersion();
    c->syncedLayer_ = c->gameObject()->layer();
}

void PhysicsWorld::DropStandalone(Collider* c) {
    if (!c->object_) return;
    // Must happen while the object still has its shape and placement. Triggers hold nothing up, so
    // nobody needs waking for them.
    if (!c->isTrigger_) WakeBodiesTouching(c->object_.get());
    world_->removeCollisionObject(c->object_.get());
    std::erase(standalone_, c);
    c->object_.reset();
}

void PhysicsWorld::WakeBodiesTouching(const btCollisionObject* o) {
    // Bullet leaves a body asleep when what it rests on goes away; it would float there.
    btVector3 mn, mx;
    o->getCollisionShape()->getAabb(o->getWorldTransform(), mn, mx);
    // Resting bodies may sit slightly off the surface. With a top at y = 1 the search reaches
    // 1.05, so a body whose bounds start at 1.03 is woken.
    const btVector3 margin(kWakeMargin, kWakeMargin, kWakeMargin);
    mn -= margin;
    mx += margin;
    for (Rigidbody* rb : bodies_) {
        btRigidBody* b = rb->body_.get();
        if (!rb->inWorld_ || rb->isKinematic_ || b->isActive()) continue;
        btVector3 bmn, bmx;
        b->getAabb(bmn, bmx);
        if (TestAabbAgainstAabb2(mn, mx, bmn, bmx)) b->activate(true);
    }
}

// ---- Joints ----------------------------------------------------------------------------------------

void PhysicsWorld::Add(CharacterJoint* j) {
    if (!ENGINE_CHECK(!j->registered_, "a joint joined the physics world twice")) return;
    j->registered_ = true;
    j->broken_ = false;
    joints_.push_back(j);
    Connect(j, true);
}

void PhysicsWorld::Remove(CharacterJoint* j) {
    if (!ENGINE_CHECK(j->registered_, "a joint left the physics world it was not in")) return;
    Disconnect(j);
    j->registered_ = false;
    std::erase(joints_, j);
}

void PhysicsWorld::Rebuild(CharacterJoint* j) {
    if (!j->registered_) return;
    Disconnect(j);
    Connect(j, true);
}

void PhysicsWorld::Connect(CharacterJoint* j, bool warn) {
    if (j->constraint_ || j->broken_) return;
    // A connected body out of the world (a dormant ragdoll's) ends it before the look for the own body:
    // every rebuild of any body passes all joints here.
    Rigidbody* other = j->connectedBody_.get();
    if (j->connectedBody_.raw() && (!other || !other->inWorld_)) return;
    Rigidbody* own = j->GetComponent<Rigidbody>();
    if (!own) {
        if (warn)
            Log::Warning("CharacterJoint on ", j->gameObject()->name(),
                         " needs a Rigidbody on the same object");
        return;
    }
    // A connected body that was set must be there; one never set means the world.
    if (!own->inWorld_) return;
    if (other == own) {
        if (warn)
            Log::Warning("CharacterJoint on ", j->gameObject()->name(), " is connected to its own body");
        return;
    }
    j->constraint_ = j->Connect(*own, other);
    world_->addConstraint(j->constraint_.get(), !j->enableCollision_);
}

void PhysicsWorld::Disconnect(CharacterJoint* j) {
    if (!j->constraint_) return;
    world_->removeConstraint(j->constraint_.get());
    j->Disconnect();
}

void PhysicsWorld::DetachJoints(const Rigidbody* rb) {
    for (CharacterJoint* j : joints_)
        if (j->constraint_ && (j->ownBody_ == rb || j->otherBody_ == rb)) Disconnect(j);
}

void PhysicsWorld::AttachJoints() {
    for (CharacterJoint* j : joints_) Connect(j, false);
}

// Must run right after the step. A broken joint stays in joints_ with broken_ set, so a body
// rebuild cannot reconnect it before it is destroyed.
void PhysicsWorld::UpdateJoints(std::vector<Ref<CharacterJoint>>& broken) {
    for (CharacterJoint* j : joints_) {
        if (!j->constraint_) continue;
        if (j->Overloaded()) {
            Disconnect(j);
            j->broken_ = true;
            broken.emplace_back(j);
            continue;
        }
        j->Project();
    }
}

// ---- Stepping --------------------------------------------------------------------------------------

void PhysicsWorld::SyncTransforms() {
    SyncBodies(true);
    SyncStandalone(true);
}

void PhysicsWorld::SyncBodies(bool updateBounds) {
    for (size_t i = 0; i < bodies_.size(); ++i) {
        Rigidbody* rb = bodies_[i];
        // A dormant body is brought up to date when it joins the world again.
        if (!rb->inWorld_) continue;
        // A moved collider may have changed parents and now belong elsewhere (it then leaves this list).
        for (size_t k = 0; k < rb->colliders_.size();) {
            Collider* c = rb->colliders_[k];
            if (c->inCompound_ && c->transform()->changeVersion() != c->syncedVersion_ && FindBody(c) != rb)
                Relink(c, nullptr);
            else
                ++k;
        }
        if (rb->gameObject()->layer() != rb->syncedLayer_)
            Rebuild(rb);
        else if (rb->MovedSinceSync())
            SyncBody(rb, updateBounds);
    }
}

void PhysicsWorld::SyncStandalone(bool updateBounds) {
    for (size_t i = 0; i < standalone_.size(); ++i) {
        Collider* c = standalone_[i];
        const Transform* t = c->transform();
        int layer = c->gameObject()->layer();
        if (t->changeVersion() == c->syncedVersion_ && layer == c->syncedLayer_) continue;
        if (FindBody(c) != c->attached_) {
            Relink(c, nullptr);  // it left this list; the next one has taken its place
            --i;
            continue;
        }
        // Placing a collider before its first step is setting it up; moving it later makes it a mover.
        bool promote = !c->moving_ && !c->attached_ && steps_ > c->joinedAtStep_;
        if (promote) c->moving_ = true;
        if (promote || layer != c->syncedLayer_ ||
            (t->lossyScale() - c->shapeScale_).sqrMagnitude() >= 1e-12f) {
            BuildStandalone(c);
            continue;
        }
        Vector3 p;
        Quaternion q;
        c->WorldPose(p, q);
        c->object_->setWorldTransform(ToBt(p, q));
        // Movers never sleep (a collider placed here before is promoted above): the step renews them.
        if (updateBounds) world_->updateSingleAabb(c->object_.get());
        c->syncedVersion_ = t->changeVersion();
    }
}

void PhysicsWorld::ApplyMoves() {
    for (Rigidbody* rb : bodies_) {
        rb->movedThisStep_ = false;
        if (!rb->inWorld_ || (!rb->movePosition_ && !rb->moveRotation_)) continue;
        Vector3 p = rb->movePosition_.value_or(rb->position());
        Quaternion q = rb->moveRotation_.value_or(rb->rotation());
        rb->movePosition_.reset();
        rb->moveRotation_.reset();
        btTransform target = ToBt(p, q) * btTransform(btQuaternion::getIdentity(), ToBt(rb->centerOfMass_));
        rb->body_->setWorldTransform(target);
        // Kinematic bodies keep the old placement as the interpolation start: Bullet turns the move
        // into a velocity that pushes what is in the way.
        if (!rb->isKinematic_) {
            rb->body_->setInterpolationWorldTransform(target);
            rb->body_->activate(true);
        }
        world_->updateSingleAabb(rb->body_.get());
        rb->movedThisStep_ = true;
    }
}

// Entries at depths 2, 0, 0 are written in the order second, third, first.
void PhysicsWorld::WriteBack(std::vector<Rigidbody*>& moved) {
    // Parents first: a child's world placement is set relative to its parent's new one.
    auto depth = [](const Rigidbody* rb) {
        int d = 0;
        for (const Transform* t = rb->transform()->parent(); t; t = t->parent()) ++d;
        return d;
    };
    // Sorted by (depth, position in `moved`): stable without stable_sort's buffer.
    std::vector<WriteBackEntry>& order = scratchOrder_;
    order.clear();
    for (size_t i = 0; i < moved.size(); ++i) order.push_back({depth(moved[i]), i, moved[i]});
    std::sort(order.begin(), order.end(), [](const WriteBackEntry& a, const WriteBackEntry& b) {
        return a.depth != b.depth ? a.depth < b.depth : a.index < b.index;
    });
    for (auto& e : order) e.body->WriteToTransform();
    // Recorded only after all writes, so that moving a parent cannot outdate what was already
    // recorded for a child.
    for (auto& e : order) e.body->RecordSync();
}

void PhysicsWorld::ReportContacts() {
    for (int i = 0; i < dispatcher_->getNumManifolds(); ++i) {
        const btPersistentManifold* m = dispatcher_->getManifoldByIndexInternal(i);
        const btCollisionObject* o0 = m->getBody0();
        const btCollisionObject* o1 = m->getBody1();
        Rigidbody* a =
            o0->getUserIndex() == kBodyTag ? static_cast<Rigidbody*>(o0->getUserPointer()) : nullptr;
        Rigidbody* b =
            o1->getUserIndex() == kBodyTag ? static_cast<Rigidbody*>(o1->getUserPointer()) : nullptr;
        const bool asked =
            (a && a->reportsContacts_ && !a->touched_) || (b && b->reportsContacts_ && !b->touched_);
        if (!asked || !o0->hasContactResponse() || !o1->hasContactResponse()) continue;
        bool pressed = false;
        for (int k = 0; k < m->getNumContacts() && !pressed; ++k)
            pressed = m->getContactPoint(k).getDistance() < 0.0f;
        if (!pressed) continue;
        if (a && a->reportsContacts_) a->touched_ = true;
        if (b && b->reportsContacts_) b->touched_ = true;
    }
}

void PhysicsWorld::Simulate(float dt) {
    if (dt <= 0.0f) return;
    if (dt != fixedDelta_) {
        fixedDelta_ = dt;
        for (Rigidbody* rb : bodies_)
            if (rb->body_) rb->ApplyDamping(dt);
    }
    // Bullet's step renews the bounds of every awake object before it looks for pairs.
    SyncBodies(false);
    SyncStandalone(false);
    ApplyMoves();

    std::vector<char>& awake = scratchAwake_;
    awake.assign(bodies_.size(), 0);
    for (size_t i = 0; i < bodies_.size(); ++i)
        awake[i] = bodies_[i]->inWorld_ && !bodies_[i]->isKinematic_ && bodies_[i]->body_->isActive();
    world_->stepSimulation(dt, 0);
    ++steps_;

    std::vector<Rigidbody*>& moved = scratchMoved_;
    moved.clear();
    for (size_t i = 0; i < bodies_.size(); ++i) {
        Rigidbody* rb = bodies_[i];
        btRigidBody* b = rb->body_.get();
        if (!rb->inWorld_) continue;
        if (rb->isKinematic_) {
            if (rb->movedThisStep_) moved.push_back(rb);
            continue;
        }
        if (!awake[i] && !b->isActive()) continue;
        float w = b->getAngularVelocity().length();
        if (w > rb->maxAngularVelocity_ && w > 0.0f)
            b->setAngularVelocity(b->getAngularVelocity() * (rb->maxAngularVelocity_ / w));
        moved.push_back(rb);
        if (b->getWorldTransform().getOrigin().y() < killHeight_)
            scratchFallen_.emplace_back(rb->gameObject());
    }
    std::vector<Ref<CharacterJoint>> broken;
    UpdateJoints(broken);
    WriteBack(moved);

    for (Ref<CharacterJoint>& j : broken) {
        if (!j) continue;
        float force = j->feedback_->m_appliedForceBodyA.length();
        j->gameObject()->SendMessage("OnJointBreak", std::to_string(force));
        if (j) Destroy(j.get());
    }
    ReportContacts();
    triggers_.Collect(*dispatcher_);
    triggers_.Dispatch();
    // After the write-back and the callbacks: switching objects off removes their bodies from the world.
    for (Ref<GameObject>& g : scratchFallen_)
        if (g) g->SetActive(false);
    scratchFallen_.clear();
}

}  // namespace engine
