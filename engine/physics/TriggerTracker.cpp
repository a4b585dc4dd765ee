/*
 * Turns the physics world's contact manifolds into trigger enter and exit callbacks. Collect
 * gathers the overlapping collider pairs of a step, Dispatch compares them with the pairs of the
 * previous one, and Notify passes each difference to the components on both sides. Each Dispatch
 * needs a Collect before it: it leaves the current set empty, so a second one in a row would
 * report the remaining pairs as exited.
 */
#include "engine/physics/TriggerTracker.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <iterator>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

TriggerTracker::TriggerTracker() {
    for (std::vector<Pair>* pairs : {&previous_, &current_, &entered_, &exited_})
        pairs->reserve(kInitialPairs);
    reports_.reserve(kInitialPairs);
    scratch_.reserve(kInitialPairs);
}

void TriggerTracker::Collect(btDispatcher& dispatcher) {
    current_.clear();
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
        const btCollisionObject* o0 = m->getBody0();
        const btCollisionObject* o1 = m->getBody1();
        // Two solid objects are an ordinary collision; at least one side must lack contact
        // response.
        if (o0->hasContactResponse() && o1->hasContactResponse()) continue;
        for (int k = 0; k < m->getNumContacts(); ++k) {
            const btManifoldPoint& p = m->getContactPoint(k);
            // Bullet also keeps points that are near but still apart; only real penetration counts
            // as overlap.
            if (p.getDistance() >= 0.0f) continue;
            Collider* a = PhysicsWorld::ColliderOf(o0, p.m_index0);
            Collider* b = PhysicsWorld::ColliderOf(o1, p.m_index1);
            if (!a || !b || a == b) continue;
            // Ordering by id gives a pair one form whichever body Bullet lists first: (7, 3) and
            // (3, 7) both become (3, 7).
            if (a->instanceId() > b->instanceId()) std::swap(a, b);
            current_.push_back(Pair{a->instanceId(), b->instanceId(), a, b});
        }
    }
    // Sorting brings together the duplicates from several contact points, and set_difference in
    // Dispatch relies on the order.
    std::sort(current_.begin(), current_.end());
    current_.erase(std::unique(current_.begin(), current_.end()), current_.end());
}

void TriggerTracker::Dispatch() {
    std::vector<Pair>& entered = entered_;
    std::vector<Pair>& exited = exited_;
    entered.clear();
    exited.clear();
    // With previous {A, B} and current {B, C}, C is entered and A is exited; B stays silent.
    std::set_difference(current_.begin(), current_.end(), previous_.begin(), previous_.end(),
                        std::back_inserter(entered));
    std::set_difference(previous_.begin(), previous_.end(), current_.begin(), current_.end(),
                        std::back_inserter(exited));
    previous_.swap(current_);
    current_.clear();
    if (entered.empty() && exited.empty()) return;

    std::vector<Report>& reports = reports_;
    reports.clear();
    // Callbacks may destroy colliders, so the reports hold Refs, which are checked again before
    // each side is told.
    for (const Pair& p : exited) reports.push_back({Ref<Collider>(p.a), Ref<Collider>(p.b), false});
    for (const Pair& p : entered) reports.push_back({Ref<Collider>(p.a), Ref<Collider>(p.b), true});
    for (Report& r : reports) {
        if (!r.a || !r.b) continue;
        Notify(r.a.get(), r.b.get(), r.enter);
        if (!r.a || !r.b) continue;
        Notify(r.b.get(), r.a.get(), r.enter);
    }
    reports.clear();
}

void TriggerTracker::Notify(Collider* self, Collider* other, bool enter) {
    Ref<GameObject> targets[2] = {Ref<GameObject>(self->gameObject()), Ref<GameObject>()};
    // The body's object is added only when it differs from the collider's own, or its components
    // would be called twice.
    if (Rigidbody* rb = self->attachedRigidbody(); rb && rb->gameObject() != self->gameObject())
        targets[1] = Ref<GameObject>(rb->gameObject());
    Ref<Collider> otherRef(other);
    for (Ref<GameObject>& target : targets) {
        if (!target) continue;
        std::vector<Ref<Component>>& components = scratch_;
        components.clear();
        // Iterates over a copy, since a callback may add or remove components on the target.
        for (auto& c : target->components()) components.emplace_back(c.get());
        for (Ref<Component>& c : components) {
            if (!otherRef) return;
            if (!c) continue;
            if (enter)
                c->OnTriggerEnter(other);
            else
                c->OnTriggerExit(other);
        }
    }
}

void TriggerTracker::Forget(const Collider* c) {
    // The pair vanishes without an exit callback; erasing keeps the rest sorted.
    std::erase_if(previous_, [c](const Pair& p) { return p.a == c || p.b == c; });
}

}  // namespace engine
