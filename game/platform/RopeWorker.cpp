/*
 * Drives a worker on a rope through three states: lowering, striking and climbing back. Update
 * calls MoveToTarget, which picks a room through GetTarget and moves down until it arrives;
 * Switch2AttackState then sets CanAttack, which StrikeTarget demands before any hit. A dead target
 * sends the worker back to moving, and StartReturn diverts Update to Climb for good. Parent,
 * animator flag, rope direction and HumanKiller change together in the two switch methods.
 */
#include "game/platform/RopeWorker.h"

#include "engine/animation/Animator.h"
#include "engine/core/Archive.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "game/building/Room.h"
#include "game/config/ConfigManager.h"
#include "game/platform/HumanKiller.h"
#include "game/platform/WorkPlatform.h"
#include "game/platform/WorkerRope.h"

namespace Game {

using engine::Vector3;

namespace {
// Shared by every rope worker; the platform of the level sets it.
engine::Ref<engine::Transform>& SharedRopeParent() {
    // Held in a function so it is created on first use.
    static engine::Ref<engine::Transform> parent;
    return parent;
}
// Closer than this to the roof point counts as standing on it.
constexpr float kArrivalDistance = 0.01f;
}  // namespace

void RopeWorker::SetRopeParent(engine::Transform* parent) {
    SharedRopeParent() = engine::Ref<engine::Transform>(parent);
}
engine::Transform* RopeWorker::ropeParent() {
    return SharedRopeParent().get();
}

void RopeWorker::Serialize(engine::Archive& a) {
    Worker::Serialize(a);
    a("_moveSpeed", _moveSpeed);
    a("_rope", _rope);
}

void RopeWorker::Awake() {
    Worker::Awake();
    // A rope assigned through serialization wins over one found among the children.
    if (!_rope) _rope = engine::Ref<WorkerRope>(GetComponentInChildren<WorkerRope>());
    if (_rope) _rope->SetWorker(this);
    _humanKiller = engine::Ref<HumanKiller>(GetComponent<HumanKiller>());
}

bool RopeWorker::ReceiveMessage(std::string_view method, std::string_view /*argument*/) {
    // The strike event arrives by name and calls the virtual Attack, so a derived worker's own
    // strike runs; other names are reported as unhandled.
    if (method != "Attack") return false;
    Attack();
    return true;
}

void RopeWorker::Update() {
    if (_isReturning) {
        Climb();
        return;
    }
    MoveToTarget();
}

void RopeWorker::GetTarget() {
    // A living target is kept, so the random roof point is drawn once per room and not every
    // frame.
    if (_target && !_target->IsDie()) return;
    WorkPlatform* platform = WorkPlatform::inst();
    Room* room = platform ? platform->GetTargetRoom() : nullptr;
    _target = engine::Ref<ICanBeHit>(room);
    if (!room) return;
    const Vector3 own = transform()->position();
    // Just the height comes from the room; keeping its own x and z makes the worker descend
    // straight.
    _attackTargetPos = Vector3(own.x, room->GetRandomPositionInBounds().y, own.z);
    CanAttack = false;
    Switch2MoveState();
}

void RopeWorker::MoveToTarget() {
    GetTarget();
    if (IsDie() || !_target || _target->IsDie() || CanAttack) return;
    engine::Transform* t = transform();
    Vector3 pos = t->position();
    if ((pos - _attackTargetPos).magnitude() <= kArrivalDistance) {
        Switch2AttackState();
        return;
    }
    WorkPlatform* platform = WorkPlatform::inst();
    if (!platform) return;
    const float a = platform->transform()->position().y;
    const float d = cfg::ConfigManager::inst().CurLevelData().MaxAttackDistance;
    // At the end of its reach the worker waits until the platform comes lower. With the platform
    // at 50 and a reach of 30, it halts at 20.
    if (a - pos.y >= d) return;
    pos = Vector3::MoveTowards(pos, _attackTargetPos, _moveSpeed * engine::Time::deltaTime());
    // A step may overshoot the reach: from 20.1, a step of 0.4 would give 19.7, and the clamp
    // returns 20.
    pos.y = engine::Mathf::Clamp(pos.y, a - d, a);
    t->setPosition(pos);
}

void RopeWorker::Switch2MoveState() {
    CanAttack = false;
    transform()->SetParent(ropeParent(), true);
    if (_animator) _animator->SetBool("IsOnGround", false);
    if (_rope) _rope->RotateRope2Forward();
    if (_humanKiller) _humanKiller->isActive = false;
}

void RopeWorker::Switch2AttackState() {
    CanAttack = true;
    // The hit interface is cast across to Component to get at a transform; as a child of the room,
    // the worker moves along with it.
    if (auto* room = dynamic_cast<engine::Component*>(_target.get()))
        transform()->SetParent(room->transform(), true);
    if (_animator) _animator->SetBool("IsOnGround", true);
    if (_rope) _rope->RotateRope2Backward();
    if (_humanKiller) _humanKiller->isActive = true;
}

void RopeWorker::StartReturn() {
    // A dead worker is a ragdoll: it stays where it fell.
    if (IsDie()) return;
    _target.reset();
    // Has to precede the platform parenting below, because it puts the worker under the shared
    // rope parent.
    Switch2MoveState();
    // It rides with the platform, which rises away after the release: its rope shortens as it climbs,
    // instead of growing after the platform for as long as the level's end stays on the screen.
    if (WorkPlatform* platform = WorkPlatform::inst()) transform()->SetParent(platform->transform(), true);
    _isReturning = true;
}

void RopeWorker::Climb() {
    if (IsDie()) return;
    WorkPlatform* platform = WorkPlatform::inst();
    if (!platform) return;
    const float top = platform->transform()->position().y;
    Vector3 pos = transform()->position();
    // The climb is not clamped, so it may end slightly high: at speed 20 and 0.02 s a frame, 49.9
    // becomes 50.3 under a top of 50, and the next frame stops here.
    if (pos.y >= top) {
        // Riding inside the platform's volume, its trigger would be tested against it every step.
        if (!_isAboard)
            if (auto* own = GetComponent<engine::Collider>()) own->setEnabled(false);
        _isAboard = true;
        return;
    }
    pos.y += _moveSpeed * engine::Time::deltaTime();
    transform()->setPosition(pos);
}

ICanBeHit* RopeWorker::StrikeTarget() const {
    // CanAttack also blocks strike events that arrive while the worker is moving or returning.
    if (IsDie() || !CanAttack) return nullptr;
    ICanBeHit* target = _target.get();
    return target && !target->IsDie() ? target : nullptr;
}

Vector3 RopeWorker::StrikePos() const {
    return _attackEffectPos ? _attackEffectPos->position() : transform()->position();
}

void RopeWorker::Attack() {
    ICanBeHit* target = StrikeTarget();
    if (!target) return;
    // The timer runs down by one frame's time per call, and only while there is a target to
    // strike; the call that brings it to zero does not hit yet.
    if (_attackCooldownTimer > 0) {
        _attackCooldownTimer -= engine::Time::deltaTime();
        return;
    }
    target->Hit(_attackDamage, transform()->position());
    _attackCooldownTimer = _attackCooldown;
}

void RopeWorker::Die() {
    // Keeps the steps below from running twice.
    if (IsDie()) return;
    Worker::Die();
    if (auto* own = GetComponent<engine::Collider>()) own->setEnabled(false);
    // The rope must let go of a worker that no longer hangs on it.
    if (_rope) _rope->SetWorker(nullptr);
}

}  // namespace Game
