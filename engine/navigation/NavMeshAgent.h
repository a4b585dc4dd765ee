#pragma once
// Walks its object over the floor to a destination: a straight path in the horizontal plane (the
// object keeps its height), speeding up with `acceleration`, braking so as to stop at
// `stoppingDistance` from the destination, and turning at `angularSpeed` to face where it goes.
// Paths are found at once: pathPending() is always false, and remainingDistance() is right from the
// moment a destination is set.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class NavMeshAgent : public Component {
    ENGINE_COMPONENT(NavMeshAgent)
public:
    float speed() const { return speed_; }  // top speed, units per second
    void setSpeed(float v) { speed_ = v < 0.0f ? 0.0f : v; }
    void setAngularSpeed(float v) { angularSpeed_ = v < 0.0f ? 0.0f : v; }  // degrees per second
    // Units per second²; 0 changes speed at once.
    void setAcceleration(float v) { acceleration_ = v < 0.0f ? 0.0f : v; }
    void setStoppingDistance(float v) { stoppingDistance_ = v < 0.0f ? 0.0f : v; }

    // Starts walking to `target` (its height is ignored). False, with an error, when the agent is
    // disabled or its object inactive.
    bool SetDestination(Vector3 target);
    // Walking to a destination (set, not yet reached, not reset).
    bool hasPath() const { return hasPath_; }
    bool pathPending() const { return false; }
    // Horizontal distance left to the destination; 0 without a path (and so once arrived).
    float remainingDistance() const;
    // Came to rest within the stopping distance of the last destination set.
    bool hasArrived() const { return arrived_; }
    // Stops where it is and forgets the destination.
    void ResetPath();

    void Update() override;
    // A disabled agent drops its path.
    void OnDisable() override { ResetPath(); }
    void Serialize(Archive& a) override;

private:
    void Arrive();

    float speed_ = 3.5f;
    float angularSpeed_ = 120.0f;
    float acceleration_ = 8.0f;
    float stoppingDistance_ = 0.0f;
    Vector3 destination_;
    bool hasPath_ = false;
    bool arrived_ = false;
    float currentSpeed_ = 0.0f;
};

}  // namespace engine
