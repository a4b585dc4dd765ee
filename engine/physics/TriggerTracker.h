#pragma once
// Turns the trigger overlaps of each physics step into OnTriggerEnter/OnTriggerExit: a pair that starts
// overlapping is reported once, to the components of both objects (and of each side's body object when
// the collider sits below it), and again with Exit once it stops. Colliders that leave the world drop
// their pairs silently. Reports go out after the step; callbacks may destroy anything.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"

class btDispatcher;

namespace engine {

class Collider;

class TriggerTracker {
public:
    // Reads the current overlaps that involve a trigger from the step's contact manifolds.
    void Collect(btDispatcher& dispatcher);
    // Compares them with the previous step's and sends the reports.
    void Dispatch();
    void Forget(const Collider* c);

private:
    struct Pair {
        uint64_t first, second;  // instance ids, first < second
        Collider* a;
        Collider* b;
        bool operator<(const Pair& o) const { return first != o.first ? first < o.first : second < o.second; }
        bool operator==(const Pair& o) const { return first == o.first && second == o.second; }
    };
    // Callbacks may destroy colliders: a report holds them by Ref.
    struct Report {
        Ref<Collider> a, b;
        bool enter;
    };
    void Notify(Collider* self, Collider* other, bool enter);

    std::vector<Pair> previous_, current_;
    // Reused by Dispatch and Notify (never re-entered: callbacks run outside the step).
    std::vector<Pair> entered_, exited_;
    std::vector<Report> reports_;
    std::vector<Ref<Component>> scratch_;
};

}  // namespace engine
