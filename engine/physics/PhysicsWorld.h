#pragma once
// The Bullet world behind the physics components, stepped once per fixed step. Components join it
// when enabled on an active object and leave it when disabled or destroyed; gameplay code talks to
// Physics and the components, not to this class.
//
// A step: (1) bodies and standalone colliders whose transforms changed since the last step are moved
// there, MovePosition/MoveRotation targets are applied; (2) Bullet steps; (3) joint projection and
// breaking; (4) dynamic bodies write their placement to their transforms, parents before children;
// (5) broken joints send "OnJointBreak" and are destroyed, then trigger overlaps are compared with the
// last step's and OnTriggerEnter/OnTriggerExit go out.
#include <cstdint>
#include <limits>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/physics/LayerCollisionMatrix.h"
#include "engine/physics/TriggerTracker.h"

class btCollisionObject;
class btCollisionWorld;
class btDefaultCollisionConfiguration;
class btCollisionDispatcher;
class btBroadphaseInterface;
class btSequentialImpulseConstraintSolver;
class btDiscreteDynamicsWorld;

namespace engine {

class CharacterJoint;
class Collider;
class PairFilter;
class Rigidbody;
class Transform;

class PhysicsWorld {
public:
    // Tags in btCollisionObject::getUserIndex(), telling what the user pointer is.
    enum ObjectTag : int { kColliderTag = 1, kBodyTag = 2 };

    static PhysicsWorld& inst();
    // The world if it exists; none once it has been torn down at process end.
    static PhysicsWorld* existing();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    void Simulate(float dt);
    // Moves Bullet objects whose transforms changed, without stepping (before queries).
    void SyncTransforms();

    Vector3 gravity() const { return gravity_; }
    void setKillHeight(float y) { killHeight_ = y; }
    void setGravity(Vector3 g);
    // The step length that damping is tuned for (the fixed delta of the last step).
    float fixedDelta() const { return fixedDelta_; }
    void setSimulateCosmetic(bool on);
    bool simulatesCosmetic() const { return simulateCosmetic_; }
    bool queriesHitTriggers() const { return queriesHitTriggers_; }
    void setQueriesHitTriggers(bool on) { queriesHitTriggers_ = on; }
    void IgnoreLayerCollision(int a, int b, bool ignore);
    btCollisionWorld& collisionWorld();

    void Add(Rigidbody* rb);
    void Remove(Rigidbody* rb);
    // Several bodies at once (a ragdoll's bones welded or unwelded): every body whose shape changes is
    // rebuilt once.
    void Add(std::span<Rigidbody* const> joining);
    void Remove(std::span<Rigidbody* const> leaving);
    void Rebuild(Rigidbody* rb);
    // Teleports a body to its transform now. Without `updateBounds` its broadphase bounds wait for the
    // step, which renews those of every awake object anyway.
    void SyncBody(Rigidbody* rb, bool updateBounds = true);
    void Add(Collider* c);
    void Remove(Collider* c);
    void Rebuild(Collider* c);
    void Add(CharacterJoint* j);
    void Remove(CharacterJoint* j);
    void Rebuild(CharacterJoint* j);

    // The nearest body in the world on `t` or above it.
    static Rigidbody* BodyAt(const Transform* t);
    // A body's, collider's or joint's own side of its membership: it joins when enabled, leaves when
    // disabled or destroyed (the world may be gone by then, at process end) and is rebuilt when a
    // setting changes, the last two only while it is in the world.
    template <class Member>
    static void Join(Member* m) {
        inst().Add(m);
    }
    template <class Member>
    static void Leave(Member* m) {
        if (m->registered_) inst().Remove(m);
    }
    template <class Member>
    static void LeaveAtDestruction(Member* m) {
        if (m->registered_)
            if (PhysicsWorld* w = existing()) w->Remove(m);
    }
    template <class Member>
    static void Renew(Member* m) {
        if (m->registered_) inst().Rebuild(m);
    }

    // The collider a Bullet object (and compound child index) stands for.
    static Collider* ColliderOf(const btCollisionObject* o, int childIndex);
    // The body a Bullet object moves with: its own, or a standalone collider's attached body.
    static Rigidbody* BodyOf(const btCollisionObject* o);
    // Collision filter of a layer with extra include/exclude masks: group bit and accepted layers.
    void FilterOf(int layer, int include, int exclude, int& group, int& mask) const;

private:
    PhysicsWorld();

    // A cosmetic body while cosmetic simulation is off, or a suspended one: built, but kept out of the
    // Bullet world.
    bool Dormant(const Rigidbody* rb) const;
    // Moves a registered body to the list its dormancy says.
    void FileBody(Rigidbody* rb, bool dormant);
    static Rigidbody* FindBody(const Collider* c);
    // Moves a collider to where it belongs now (a body's shape, its own object, or nowhere); bodies
    // whose shape changed are appended to `rebuild` (or rebuilt at once when it is null).
    void Relink(Collider* c, std::vector<Rigidbody*>* rebuild);
    void BuildStandalone(Collider* c);
    void DropStandalone(Collider* c);
    // Wakes the sleeping bodies within reach of a static object that is about to leave the world.
    void WakeBodiesTouching(const btCollisionObject* o);
    static constexpr float kWakeMargin = 0.05f;
    static constexpr float kBroadphasePrediction = 1.0f;
    // Room made when the world is created, about twice what the bot's levels reach (10 levels, seeds 1
    // and 2, drawn: at most 508 collision objects, 501 bodies, 464 pairs and as many manifolds).
    static constexpr int kReservedBodies = 1024;
    static constexpr int kReservedObjects = 1024;
    static constexpr int kReservedPairs = 1024;
    // Blocks for each doubling of Bullet's own arrays of pointers (islands, a compound's contacts).
    static constexpr size_t kSmallArray = 4096;
    static constexpr int kSmallArrays = 8;
    static constexpr int kLargeArrays = 2;
    // Bullet objects of bodies and joints made in play, beyond those a level load leaves for reuse.
    static constexpr int kPooledBodies = 512;
    void RebuildAll(std::vector<Rigidbody*>& bodies);
    void DetachJoints(const Rigidbody* rb);
    void AttachJoints();
    void Connect(CharacterJoint* j, bool warn);
    void Disconnect(CharacterJoint* j);
    void SyncBodies(bool updateBounds);
    void SyncStandalone(bool updateBounds);
    void ApplyMoves();
    void WriteBack(std::vector<Rigidbody*>& moved);
    // Projection; the joints that broke during the step are appended to `broken`.
    void UpdateJoints(std::vector<Ref<CharacterJoint>>& broken);
    void RefilterAll();
    // Marks the bodies that asked for contact reports and were pressed on in the step.
    void ReportContacts();

    // Declared so that the Bullet world goes before the parts it uses.
    std::unique_ptr<PairFilter> filter_;
    std::unique_ptr<btDefaultCollisionConfiguration> config_;
    std::unique_ptr<btCollisionDispatcher> dispatcher_;
    std::unique_ptr<btBroadphaseInterface> broadphase_;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
    std::unique_ptr<btDiscreteDynamicsWorld> world_;
    LayerCollisionMatrix layers_;
    TriggerTracker triggers_;
    // Bodies in the world, and the dormant ones kept apart so that steps do not pass over them.
    std::vector<Rigidbody*> bodies_;
    std::vector<Rigidbody*> dormant_;
    // Per-step scratch, kept so that a step allocates nothing once warm.
    struct WriteBackEntry {
        int depth;
        size_t index;
        Rigidbody* body;
    };
    std::vector<char> scratchAwake_;
    std::vector<Rigidbody*> scratchMoved_;
    std::vector<WriteBackEntry> scratchOrder_;
    // Membership changes (Add and Remove of a body never nest).
    std::vector<Rigidbody*> scratchRebuild_;
    std::vector<Collider*> scratchColliders_;
    std::vector<Collider*> standalone_;
    std::vector<CharacterJoint*> joints_;
    Vector3 gravity_{0.0f, -9.81f, 0.0f};
    float killHeight_ = -std::numeric_limits<float>::infinity();
    std::vector<Ref<GameObject>> scratchFallen_;
    bool queriesHitTriggers_ = true;
    bool simulateCosmetic_ = true;
    float fixedDelta_;
    uint64_t steps_ = 0;
    int systemId_ = 0;
};

}  // namespace engine
