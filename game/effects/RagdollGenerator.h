#pragma once
// Turns a character into a physics ragdoll: gives its eleven named bones rigid bodies, colliders and
// character joints copied from a ragdoll template of the same skeleton. The template is instantiated
// once per process (kept out of sight) and shared by every character that uses it.
//
// A ragdoll flies as one body: the bones below the first (the pelvis) are welded to it, which carries
// the mass of them all. At its first contact it goes limp: the bones come apart on their joints, each
// moving as its place on the flying body moved just before the contact. A limp ragdoll that touches
// nothing between two looks (falling off an edge, thrown) flies as one body again.
#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"

namespace engine {
class Rigidbody;
class BoxCollider;
class SphereCollider;
class CapsuleCollider;
class CharacterJoint;
}  // namespace engine

namespace Game {

class RagdollGenerator : public engine::Component {
    ENGINE_COMPONENT(RagdollGenerator)
public:
    static constexpr const char* PELVIS = "Bip001 Pelvis";
    static constexpr const char* LEFT_HIPS = "Bip001 L Thigh";
    static constexpr const char* LEFT_KNEE = "Bip001 L Calf";
    static constexpr const char* RIGHT_HIPS = "Bip001 R Thigh";
    static constexpr const char* RIGHT_KNEE = "Bip001 R Calf";
    static constexpr const char* LEFT_ARM = "Bip001 L UpperArm";
    static constexpr const char* LEFT_FOREARM = "Bip001 L Forearm";
    static constexpr const char* RIGHT_ARM = "Bip001 R UpperArm";
    static constexpr const char* RIGHT_FOREARM = "Bip001 R Forearm";
    static constexpr const char* MIDDLE_SPINE = "Bip001 Spine1";
    static constexpr const char* HEAD = "Bip001 Head";

    static const std::array<std::string, 11>& BoneNames() { return _lstBoneName; }

    // Meant to run once, when the character dies.
    void GenerateRagdoll();
    // Lets a flying ragdoll go limp at its first contact; puts a ragdoll that has come to rest to sleep:
    // limp bodies keep trembling at their joint limits and would otherwise be simulated for the rest of
    // the level.
    void Update() override;
    // Whether GenerateRagdoll made bodies; where the ragdoll is (its first bone, the pelvis).
    bool hasRagdoll() const { return !_bodies.empty(); }
    // Whether it still flies as one body; whether it is left still, far out of the camera's view.
    bool isFlying() const { return _flying; }
    bool isSuspended() const { return _suspended; }
    engine::Vector3 RagdollPosition() const;
    // Gives every bone of the ragdoll the same change of velocity (and wakes it).
    void Throw(engine::Vector3 velocityChange);
    // Seconds between two looks at the ragdoll, and how far its bones may move in that time to count
    // as resting (0.4 m/s).
    static constexpr float kRestCheckInterval = 0.25f;
    static constexpr float kRestDistance = 0.1f;
    // How far beyond the view's edges (in view widths and heights) a ragdoll is left still, and how near
    // it moves on again: apart, so that one the camera slowly follows is not taken up and left at every
    // look.
    static constexpr float kLeaveMargin = 0.4f;
    static constexpr float kResumeMargin = 0.2f;

    // Each step logs an error and returns false when the template bone lacks what it copies.
    // A bone below the first body is welded to it from the start.
    bool AddRigidbody(engine::Transform* trans, engine::Transform* templateTrans);
    bool AddCollider(engine::Transform* trans, engine::Transform* templateTrans);
    void AddCharacterJoint(engine::Transform* trans, engine::Transform* templateTrans);

    static void CopyRigidbody(const engine::Rigidbody& origin, engine::Rigidbody& target);
    static void CopyBoxCollider(const engine::BoxCollider& origin, engine::BoxCollider& target);
    static void CopySphereCollider(const engine::SphereCollider& origin, engine::SphereCollider& target);
    static void CopyCapsuleCollider(const engine::CapsuleCollider& origin, engine::CapsuleCollider& target);
    static void CopyCharacterJoint(const engine::CharacterJoint& origin, engine::CharacterJoint& target);

    // The shared live instance of a ragdoll template, made on first use; null without a template.
    static engine::GameObject* TemplateInstance(const std::shared_ptr<engine::Prefab>& ragdollTemplate);
    // Forgets the templates' instances, which went with the scene of the run before.
    static void Reset();

    void Serialize(engine::Archive& a) override;

private:
    static bool IsBoneName(const std::string& name);
    static engine::Transform* FindByName(const std::vector<engine::Transform*>& list,
                                         const std::string& name);

    // Where errors point: the ragdoll template and the template this generator came from.
    std::string Place() const;
    // Welds the bones to the first one, which then carries them all.
    void FlyAsOne();
    bool Weldable(const engine::Rigidbody& body) const;
    void TrackFlight();
    void GoLimp();
    // Whether a limp bone touched something since the last look; starts the next look's watch.
    bool TouchedSinceLastLook();
    bool OutOfView(float margin) const;
    // Leaves the bodies out of the simulation (or takes them back); returns `on`.
    bool Suspend(bool on);
    std::shared_ptr<engine::Prefab> _ragdollTemplate;
    std::string _source;
    std::vector<engine::Ref<engine::Rigidbody>> _bodies;
    std::vector<engine::Vector3> _lastPositions;
    float _nextRestCheck = 0;
    bool _awakeAtLastLook = false;
    bool _suspended = false;
    std::vector<engine::Rigidbody*> _weldScratch;
    // The flying body's own mass (it carries all bones' while they are welded to it), and its
    // velocities in the last frame before a contact.
    bool _flying = false;
    float _carrierMass = 0;
    bool _flightSeen = false;
    engine::Vector3 _flightVelocity, _flightSpin;
    std::vector<engine::Transform*> _lstRagdoll;

    static inline std::map<std::shared_ptr<engine::Prefab>, engine::Ref<engine::GameObject>>
        _dicRagdollTemplateInstance;
    static inline std::vector<engine::Transform*> _lstRagdollTemplate;
    static inline const std::array<std::string, 11> _lstBoneName = {
        PELVIS,       LEFT_HIPS, LEFT_KNEE,     RIGHT_HIPS,   RIGHT_KNEE, LEFT_ARM,
        LEFT_FOREARM, RIGHT_ARM, RIGHT_FOREARM, MIDDLE_SPINE, HEAD};
};

}  // namespace Game
