/*
 * Turns a posed character into a ragdoll and manages its physics until it lies still.
 * GenerateRagdoll copies bodies, colliders and joints from a shared template instance onto the
 * bones of the same name and collects the bodies in _bodies, whose first entry acts as the
 * carrier. FlyAsOne welds the bones below the carrier into one rigid whole; TrackFlight waits for
 * a contact and GoLimp then frees the bones. At intervals Update also checks whether the ragdoll
 * is out of view, has come to rest or is falling again.
 */
#include "game/effects/RagdollGenerator.h"

#include <algorithm>

#include "app/motion/TransformExtension.h"
#include "engine/animation/Animator.h"
#include "engine/core/Archive.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene3d/Camera.h"

namespace Game {

ENGINE_REGISTER_COMPONENT(RagdollGenerator);

namespace {

// Copies what the collider shapes have in common; the callers add the measures of their own shape.
void CopyColliderBase(const engine::Collider& origin, engine::Collider& target) {
    target.setIsTrigger(origin.isTrigger());
    target.setProvidesContacts(origin.providesContacts());
    target.setSharedMaterial(origin.sharedMaterial());
    target.setLayerOverridePriority(origin.layerOverridePriority());
    target.setIncludeLayers(origin.includeLayers());
    target.setExcludeLayers(origin.excludeLayers());
}

}  // namespace

void RagdollGenerator::Serialize(engine::Archive& a) {
    a("_ragdollTemplate", _ragdollTemplate);
    // Used only in log messages, where it is preferred to the object's name.
    if (a.reading()) _source = a.context().source();
}

std::string RagdollGenerator::Place() const {
    const std::string ragdoll = _ragdollTemplate ? _ragdollTemplate->source() : "no ragdoll template";
    return ragdoll + " (the ragdoll of " + (_source.empty() ? gameObject()->name() : _source) + ")";
}

bool RagdollGenerator::IsBoneName(const std::string& name) {
    return std::find(_lstBoneName.begin(), _lstBoneName.end(), name) != _lstBoneName.end();
}

// The first match in list order wins, so a repeated name resolves to its earliest bone.
engine::Transform* RagdollGenerator::FindByName(const std::vector<engine::Transform*>& list,
                                                const std::string& name) {
    for (engine::Transform* t : list)
        if (t->name() == name) return t;
    return nullptr;
}

// Keeps one live instance per template, shared by the ragdolls made from it. It has to survive
// scene loads, or the cached reference would go empty and the instance would have to be built
// anew.
engine::GameObject* RagdollGenerator::TemplateInstance(
    const std::shared_ptr<engine::Prefab>& ragdollTemplate) {
    if (!ragdollTemplate) return nullptr;
    auto it = _dicRagdollTemplateInstance.find(ragdollTemplate);
    if (it != _dicRagdollTemplateInstance.end()) {
        if (it->second) return it->second.get();
        _dicRagdollTemplateInstance.erase(it);  // destroyed with everything else (tests, process end)
    }
    engine::GameObject* instance = engine::Instantiate(ragdollTemplate);
    engine::DontDestroyOnLoad(instance);
    _dicRagdollTemplateInstance.emplace(ragdollTemplate, engine::Ref<engine::GameObject>(instance));
    return instance;
}

void RagdollGenerator::Reset() {
    _dicRagdollTemplateInstance.clear();
    // Holds plain pointers into a template instance; GenerateRagdoll refills it before each use.
    _lstRagdollTemplate.clear();
}

namespace {
const engine::ResetWithProcess reset(&RagdollGenerator::Reset);
}  // namespace

// Bones are taken in the order of _lstRagdoll, and that order matters: the first one to get both
// body and collider becomes the carrier, and a joint can only be made to a bone whose body already
// exists. Call this once per object, as components and list entries are added without removing
// earlier ones.
void RagdollGenerator::GenerateRagdoll() {
    engine::GameObject* instance = TemplateInstance(_ragdollTemplate);
    if (!instance) {
        engine::Log::ErrorOnce(_source.empty() ? gameObject()->name() : _source, ": ", gameObject()->name(),
                               " has no ragdoll template");
        return;
    }
    // The bodies start from the pose the character shows.
    engine::Animator* animator = GetComponentInChildren<engine::Animator>(true);
    if (!animator) animator = GetComponentInParent<engine::Animator>(true);
    if (animator) animator->SyncPose();
    _lstRagdollTemplate = app::TransformExtension::GetAllChildrenRecursive(instance->transform());
    _lstRagdoll = app::TransformExtension::GetAllChildrenRecursive(transform());
    for (engine::Transform* trans : _lstRagdoll) {
        const std::string& name = trans->name();
        if (!IsBoneName(name)) continue;
        engine::Transform* templateTrans = FindByName(_lstRagdollTemplate, name);
        if (!templateTrans) {
            engine::Log::ErrorOnce(Place(), ": ", name, " not found");
            continue;
        }
        // The body comes first and the joint last, because a joint connects two existing bodies. A
        // bone left without a joint still enters _bodies.
        if (!AddRigidbody(trans, templateTrans)) continue;
        if (!AddCollider(trans, templateTrans)) continue;
        AddCharacterJoint(trans, templateTrans);
        if (auto* body = trans->GetComponent<engine::Rigidbody>()) _bodies.emplace_back(body);
    }
    // Entry i belongs to _bodies[i]; Update relies on both lists having the same length.
    _lastPositions.assign(_bodies.size(), engine::Vector3());
    for (size_t i = 0; i < _bodies.size(); ++i) _lastPositions[i] = _bodies[i]->transform()->position();
    _nextRestCheck = engine::Time::time() + kRestCheckInterval;
    if (_bodies.size() > 1) FlyAsOne();
}

// A body can be welded when it is not the carrier itself and lies below it in the hierarchy.
// Nothing can be once the carrier is gone. The list must not be empty, since its front is read
// unchecked.
bool RagdollGenerator::Weldable(const engine::Rigidbody& body) const {
    const engine::Rigidbody* carrier = _bodies.front().get();
    return carrier && &body != carrier && body.transform()->IsChildOf(carrier->transform());
}

void RagdollGenerator::FlyAsOne() {
    engine::Rigidbody* carrier = _bodies.front().get();
    if (!carrier) return;
    // The whole keeps the bones' momentum.
    float mass = 0;
    // Both sums are weighted by mass, so heavy bones count for more. A carrier of mass 10 at speed
    // 2 and one bone of mass 5 at speed 5 give mass 15, momentum 45 and a common speed of 3.
    engine::Vector3 momentum, spin;
    for (const auto& body : _bodies) {
        if (!body || (body.get() != carrier && !Weldable(*body))) continue;
        mass += body->mass();
        momentum += body->velocity() * body->mass();
        spin += body->angularVelocity() * body->mass();
    }
    std::vector<engine::Rigidbody*>& bones = _weldScratch;
    bones.clear();
    for (auto& body : _bodies)
        if (body && Weldable(*body)) bones.push_back(body.get());
    engine::Rigidbody::SetWelded(bones, true);
    // Saved before the total replaces it, because GoLimp has to give the carrier its own mass
    // back.
    _carrierMass = carrier->mass();
    carrier->setMass(mass);
    carrier->setVelocity(momentum / mass);
    carrier->setAngularVelocity(spin / mass);
    carrier->setReportsContacts(true);
    _flying = true;
    // Makes TrackFlight record this flight's motion at least once, even if its first frame already
    // shows a contact.
    _flightSeen = false;
}

// Stores the carrier's motion on each frame without a contact. On the frame that reports one, the
// values stored earlier are kept, and GoLimp hands them to the bones.
void RagdollGenerator::TrackFlight() {
    engine::Rigidbody* carrier = _bodies.front().get();
    if (!carrier) {
        _flying = false;
        return;
    }
    // The frame before the contact: the contact's step has already stopped the rigid whole.
    if (!carrier->touched() || !_flightSeen) {
        _flightVelocity = carrier->velocity();
        _flightSpin = carrier->angularVelocity();
        _flightSeen = true;
        if (!carrier->touched()) return;
    }
    GoLimp();
}

// Relies on TrackFlight having checked that the carrier exists. Gives the carrier its own mass
// back, releases the bones and lets each go on with the motion it had as part of the whole.
void RagdollGenerator::GoLimp() {
    _flying = false;
    engine::Rigidbody* carrier = _bodies.front().get();
    // Taken before the carrier's mass and the welds change, since either could move it.
    const engine::Vector3 centre = carrier->worldCenterOfMass();
    carrier->setReportsContacts(false);
    carrier->setMass(_carrierMass);
    std::vector<engine::Rigidbody*>& bones = _weldScratch;
    bones.clear();
    for (auto& body : _bodies)
        if (body) bones.push_back(body.get());
    engine::Rigidbody::SetWelded(bones, false);
    for (auto& body : _bodies) {
        if (!body) continue;
        // A point of a turning rigid body moves with the body's velocity plus spin x r, where r is
        // its offset from the centre. A spin of (0, 0, 2) and r = (1, 0, 0) add (0, 2, 0), so
        // bones farther from the axis leave faster.
        body->setVelocity(_flightVelocity +
                          engine::Vector3::Cross(_flightSpin, body->worldCenterOfMass() - centre));
        body->setAngularVelocity(_flightSpin);
        body->setReportsContacts(true);
    }
}

// Visits the remaining bodies even after a touch is found, because the loop also renews the
// contact report on each. Update asks this before it tests awake and still, so that
// short-circuiting on those two cannot skip the renewal.
bool RagdollGenerator::TouchedSinceLastLook() {
    bool touched = false;
    for (auto& body : _bodies) {
        if (!body) continue;
        touched = touched || body->touched();
        body->setReportsContacts(true);
    }
    return touched;
}

// The first body that still exists stands for the whole ragdoll. The object's own position serves
// only when there is no body.
engine::Vector3 RagdollGenerator::RagdollPosition() const {
    for (const auto& body : _bodies)
        if (body) return body->transform()->position();
    return transform()->position();
}

// VelocityChange ignores mass, so heavy and light bones gain the same speed. Clearing the flag
// means at least two more looks before Update can put the ragdoll to sleep.
void RagdollGenerator::Throw(engine::Vector3 velocityChange) {
    _awakeAtLastLook = false;
    for (auto& body : _bodies)
        if (body) body->AddForce(velocityChange, engine::ForceMode::VelocityChange);
}

void RagdollGenerator::Update() {
    if (_flying) TrackFlight();
    // Flight is tracked on every frame, but what follows runs once per interval.
    if (_bodies.empty() || engine::Time::time() < _nextRestCheck) return;
    _nextRestCheck = engine::Time::time() + kRestCheckInterval;
    // The margin depends on the present state, so the limit for leaving the view can differ from
    // the one for coming back. While suspended, the rest and fall checks below are skipped.
    if (Suspend(OutOfView(_suspended ? kResumeMargin : kLeaveMargin))) return;
    bool awake = true, still = true;
    for (size_t i = 0; i < _bodies.size(); ++i) {
        engine::Rigidbody* body = _bodies[i].get();
        if (!body) continue;
        awake = awake && !body->IsSleeping();
        const engine::Vector3 p = body->transform()->position();
        // Squared lengths avoid a square root. One body that moved farther than the limit is
        // enough to make the whole count as moving.
        still = still && (p - _lastPositions[i]).sqrMagnitude() <= kRestDistance * kRestDistance;
        _lastPositions[i] = p;
    }
    // Quiet between two looks while awake at both: a ragdoll just woken (its support gone, or thrown)
    // has not moved yet at the first.
    const bool rests = awake && still && _awakeAtLastLook;
    // For a ragdoll just woken and lying still, the first look finds the flag false, so rests is
    // false and the flag becomes true. The second look then gives rests true, clears the flag and
    // puts the bodies to sleep.
    _awakeAtLastLook = awake && !rests;
    // A limp ragdoll that touched nothing since the last look is falling (off an edge, thrown from the
    // top): it flies as one body again.
    if (!_flying && _bodies.size() > 1 && !TouchedSinceLastLook() && awake && !still) FlyAsOne();
    if (!rests) return;
    for (auto& body : _bodies)
        if (body) body->Sleep();
}

bool RagdollGenerator::OutOfView(float margin) const {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return false;
    const engine::Vector3 v = camera->WorldToViewportPoint(RagdollPosition());
    return v.z < 0 || v.x < -margin || v.x > 1 + margin || v.y < -margin || v.y > 1 + margin;
}

// Touches the bodies only when the state changes, and returns the requested state so that Update
// can stop there while it is true.
bool RagdollGenerator::Suspend(bool on) {
    if (_suspended == on) return on;
    _suspended = on;
    for (auto& body : _bodies)
        if (body) body->setSuspended(on);
    // Resumed, it is looked at afresh.
    _awakeAtLastLook = false;
    // Called to renew the contact reports; the answer is not needed.
    if (!on) TouchedSinceLastLook();
    return on;
}

// Returns false when the template bone has no body, and GenerateRagdoll then passes over the bone
// before anything is added to it.
bool RagdollGenerator::AddRigidbody(engine::Transform* trans, engine::Transform* templateTrans) {
    auto* origin = templateTrans->GetComponent<engine::Rigidbody>();
    if (!origin) {
        engine::Log::ErrorOnce(Place(), ": ", trans->name(), " is without rigidbody");
        return false;
    }
    engine::Rigidbody* body = trans->gameObject()->AddComponent<engine::Rigidbody>();
    // Welded before its settings are copied: each would rebuild it in the world.
    if (!_bodies.empty() && trans->IsChildOf(_bodies.front()->transform())) body->setWelded(true);
    CopyRigidbody(*origin, *body);
    return true;
}

// The concrete type decides which component is added and which measures are copied. Only a
// template bone without a collider gives false; an unsupported shape is logged and the bone still
// goes on to its joint.
bool RagdollGenerator::AddCollider(engine::Transform* trans, engine::Transform* templateTrans) {
    auto* origin = templateTrans->GetComponent<engine::Collider>();
    if (!origin) {
        engine::Log::ErrorOnce(Place(), ": ", trans->name(), " is without collider");
        return false;
    }
    engine::GameObject* g = trans->gameObject();
    if (auto* box = dynamic_cast<const engine::BoxCollider*>(origin)) {
        CopyBoxCollider(*box, *g->AddComponent<engine::BoxCollider>());
    } else if (auto* sphere = dynamic_cast<const engine::SphereCollider*>(origin)) {
        CopySphereCollider(*sphere, *g->AddComponent<engine::SphereCollider>());
    } else if (auto* capsule = dynamic_cast<const engine::CapsuleCollider*>(origin)) {
        CopyCapsuleCollider(*capsule, *g->AddComponent<engine::CapsuleCollider>());
    } else {
        engine::Log::ErrorOnce(Place(), ": ", origin->typeName(), " collider is not supported");
    }
    return true;
}

void RagdollGenerator::AddCharacterJoint(engine::Transform* trans, engine::Transform* templateTrans) {
    auto* origin = templateTrans->GetComponent<engine::CharacterJoint>();
    if (!origin) return;
    // A joint without its partner would pin the bone to the world, so it is left out.
    engine::Rigidbody* partnerTemplate = origin->connectedBody();
    if (!partnerTemplate) {
        engine::Log::ErrorOnce(Place(), ": ", trans->name(), " joint has no connected body");
        return;
    }
    const std::string& partnerName = partnerTemplate->name();
    // The template's joint points to a body inside the template instance, so the partner is looked
    // up again by name among this character's own bones.
    engine::Transform* partner = FindByName(_lstRagdoll, partnerName);
    engine::Rigidbody* partnerBody = partner ? partner->GetComponent<engine::Rigidbody>() : nullptr;
    if (!partnerBody) {
        engine::Log::ErrorOnce(Place(), ": ", partnerName, " not found");
        return;
    }
    auto* joint = trans->gameObject()->AddComponent<engine::CharacterJoint>();
    joint->setConnectedBody(partnerBody);
    CopyCharacterJoint(*origin, *joint);
}

// Copies settings, not motion: velocities are left as they are.
void RagdollGenerator::CopyRigidbody(const engine::Rigidbody& origin, engine::Rigidbody& target) {
    target.setCosmetic(origin.cosmetic());
    target.setMass(origin.mass());
    target.setSleepThreshold(origin.sleepThreshold());
    target.setDrag(origin.drag());
    target.setAngularDrag(origin.angularDrag());
    target.setAutomaticCenterOfMass(origin.automaticCenterOfMass());
    target.setAutomaticInertiaTensor(origin.automaticInertiaTensor());
    target.setUseGravity(origin.useGravity());
    target.setInterpolation(origin.interpolation());
    target.setCollisionDetectionMode(origin.collisionDetectionMode());
    target.setConstraints(origin.constraints());
    target.setIncludeLayers(origin.includeLayers());
    target.setExcludeLayers(origin.excludeLayers());
}

void RagdollGenerator::CopyBoxCollider(const engine::BoxCollider& origin, engine::BoxCollider& target) {
    CopyColliderBase(origin, target);
    target.setCenter(origin.center());
    target.setSize(origin.size());
}

void RagdollGenerator::CopySphereCollider(const engine::SphereCollider& origin,
                                          engine::SphereCollider& target) {
    CopyColliderBase(origin, target);
    target.setCenter(origin.center());
    target.setRadius(origin.radius());
}

void RagdollGenerator::CopyCapsuleCollider(const engine::CapsuleCollider& origin,
                                           engine::CapsuleCollider& target) {
    CopyColliderBase(origin, target);
    target.setCenter(origin.center());
    target.setRadius(origin.radius());
    // Height runs along the axis that direction selects, so the two belong together.
    target.setHeight(origin.height());
    target.setDirection(origin.direction());
}

// Leaves out the connected body, which belongs to the template instance; AddCharacterJoint sets
// the character's own before calling this.
void RagdollGenerator::CopyCharacterJoint(const engine::CharacterJoint& origin,
                                          engine::CharacterJoint& target) {
    target.setAnchor(origin.anchor());
    target.setAxis(origin.axis());
    target.setAutoConfigureConnectedAnchor(origin.autoConfigureConnectedAnchor());
    target.setConnectedAnchor(origin.connectedAnchor());
    target.setSwingAxis(origin.swingAxis());
    target.setTwistLimitSpring(origin.twistLimitSpring());
    target.setLowTwistLimit(origin.lowTwistLimit());
    target.setHighTwistLimit(origin.highTwistLimit());
    target.setSwingLimitSpring(origin.swingLimitSpring());
    target.setSwing1Limit(origin.swing1Limit());
    target.setSwing2Limit(origin.swing2Limit());
    target.setEnableProjection(origin.enableProjection());
    target.setProjectionDistance(origin.projectionDistance());
    target.setProjectionAngle(origin.projectionAngle());
    target.setBreakForce(origin.breakForce());
    target.setBreakTorque(origin.breakTorque());
    target.setEnableCollision(origin.enableCollision());
    target.setEnablePreprocessing(origin.enablePreprocessing());
    target.setMassScale(origin.massScale());
    target.setConnectedMassScale(origin.connectedMassScale());
}

}  // namespace Game
