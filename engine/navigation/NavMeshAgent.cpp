/*
 * Moves the object straight towards destination_ a step per Update, keeping its height and turning
 * it as it goes. SetDestination starts the walk, and hasPath_ gates Update until Arrive or
 * ResetPath clears it; of these two only Arrive marks the destination as reached. currentSpeed_
 * carries over between frames, which is what makes speeding up and braking gradual.
 */
#include "engine/navigation/NavMeshAgent.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Archive.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(NavMeshAgent);

namespace {

Vector3 Flat(Vector3 v) {
    return {v.x, 0.0f, v.z};
}

}  // namespace

bool NavMeshAgent::SetDestination(Vector3 target) {
    if (!isActiveAndEnabled()) {
        Log::Error("NavMeshAgent.SetDestination: the agent of \"", name(), "\" is not active and enabled");
        return false;
    }
    // currentSpeed_ is left alone, so a new target set in mid-walk does not restart from rest.
    destination_ = target;
    hasPath_ = true;
    arrived_ = false;
    return true;
}

float NavMeshAgent::remainingDistance() const {
    return hasPath_ ? Flat(destination_ - transform()->position()).magnitude() : 0.0f;
}

void NavMeshAgent::ResetPath() {
    hasPath_ = false;
    currentSpeed_ = 0.0f;
}

void NavMeshAgent::Arrive() {
    hasPath_ = false;
    arrived_ = true;
    currentSpeed_ = 0.0f;
}

void NavMeshAgent::Update() {
    if (!hasPath_) return;
    const float dt = Time::deltaTime();
    Transform* t = transform();
    const Vector3 pos = t->position();
    const Vector3 toTarget = Flat(destination_ - pos);
    const float dist = toTarget.magnitude();
    const float toStop = dist - stoppingDistance_;
    // Tested before the time step, so arrival is noticed even when no time passes. Past this point
    // dist is above zero, because stoppingDistance_ is not negative, and the division below is
    // valid.
    if (toStop <= 0.0f) {
        Arrive();
        return;
    }
    if (dt <= 0.0f) return;

    // Top speed, unless braking is needed to stop in time.
    float wanted = speed_;
    if (acceleration_ > 0.0f) {
        // The highest speed that can still brake to rest over toStop is sqrt(2 * a * d). With
        // acceleration 8 and speed 3.5, 1 unit left allows 4, so top speed holds; 0.25 left allows
        // 2.
        wanted = std::min(wanted, std::sqrt(2.0f * acceleration_ * toStop));
        currentSpeed_ = Mathf::MoveTowards(currentSpeed_, wanted, acceleration_ * dt);
    } else {
        // With acceleration 0 the braking formula would give speed 0 and the agent would not move.
        currentSpeed_ = wanted;
    }
    const Vector3 dir = toTarget / dist;
    const float step = currentSpeed_ * dt;
    // A step that would overshoot is cut to end exactly at the stopping distance.
    if (step >= toStop) {
        t->setPosition(pos + dir * toStop);
        Arrive();
    } else {
        t->setPosition(pos + dir * step);
    }
    if (step > 0.0f) {
        const Quaternion facing = Quaternion::LookRotation(dir);
        t->setRotation(Quaternion::RotateTowards(t->rotation(), facing, angularSpeed_ * dt));
    }
}

void NavMeshAgent::Serialize(Archive& a) {
    a("speed", speed_);
    a("angularSpeed", angularSpeed_);
    a("acceleration", acceleration_);
    a("stoppingDistance", stoppingDistance_);
    // Loaded values go through the setters, which raise negatives to 0.
    if (a.reading()) {
        setSpeed(speed_);
        setAngularSpeed(angularSpeed_);
        setAcceleration(acceleration_);
        setStoppingDistance(stoppingDistance_);
    }
}

}  // namespace engine
