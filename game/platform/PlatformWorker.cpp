/*
 * Splits a throw into two stages. TryStartThrow waits out the cooldown, chooses a point and starts
 * the animation; the animation's message then makes GenerateProjectile create the projectile. The
 * stages share _target and _attackTargetPos, so the projectile gets the values stored last.
 */
#include "game/platform/PlatformWorker.h"

#include "engine/animation/Animator.h"
#include "engine/core/Archive.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/building/Room.h"
#include "game/config/ConfigManager.h"
#include "game/platform/Projectile.h"
#include "game/platform/WorkPlatform.h"

namespace Game {

using engine::Vector3;

void PlatformWorker::Serialize(engine::Archive& a) {
    Worker::Serialize(a);
    a("_projectilePrefab", _projectilePrefab);
    a("_projectilePivot", _projectilePivot);
    a("_fakePosOffest", _fakePosOffest);
}

bool PlatformWorker::ReceiveMessage(std::string_view method, std::string_view /*argument*/) {
    if (method != "GenerateProjectile") return false;
    GenerateProjectile();
    return true;
}

void PlatformWorker::GetTarget() {
    if (_target && !_target->IsDie()) return;
    WorkPlatform* platform = WorkPlatform::inst();
    Room* room = platform ? platform->GetTargetRoom() : nullptr;
    _target = engine::Ref<ICanBeHit>(room);
    if (room) _attackTargetPos = room->GetRandomPositionInBounds();
}

bool PlatformWorker::TryStartThrow() {
    if (IsDie()) return false;
    if (_attackCooldownTimer > 0) {
        // The frame that uses up the timer still returns false. With a cooldown of 1.0 and frames
        // of 0.25 s, four frames count down and the fifth may throw.
        _attackCooldownTimer -= engine::Time::deltaTime();
        return false;
    }
    GetTarget();
    if (!_target || _target->IsDie()) return false;
    auto* room = dynamic_cast<Room*>(_target.get());
    if (!room) return false;
    // Chosen anew on each try, even for an unchanged room, so throws spread over the roof.
    _attackTargetPos = room->GetRandomPositionInBounds();
    const Vector3 own = transform()->position();
    // Limits only the height difference, not the sideways distance. A refusal leaves the cooldown
    // untouched, so the next frame tries again.
    if (own.y - _attackTargetPos.y > cfg::ConfigManager::inst().CurLevelData().MaxAttackDistance)
        return false;
    // The offset only affects where the worker faces; the projectile still gets the plain target
    // point.
    const Vector3 d = _attackTargetPos + _fakePosOffest - own;
    const Vector3 flat(d.x, 0.0f, d.z);
    // Height is left out to keep the worker upright, and a zero vector gives no direction to face.
    if (flat.sqrMagnitude() > 0.0f) transform()->setRotation(engine::Quaternion::LookRotation(flat));
    if (_animator) _animator->SetTrigger("Attack");
    _attackCooldownTimer = _attackCooldown;
    return true;
}

void PlatformWorker::GenerateProjectile() {
    if (!_projectilePrefab) return;
    engine::Transform* pivot = _projectilePivot ? _projectilePivot.get() : transform();
    if (engine::Animator* a = animator()) a->SyncPose();  // the pivot moves with the hand
    engine::GameObject* g = engine::Instantiate(_projectilePrefab, pivot->position(), pivot->rotation());
    Projectile* projectile = g->GetComponent<Projectile>();
    if (!projectile) return;
    projectile->SetTargetPos(_attackTargetPos);
    projectile->SetDamage(_attackDamage);
    projectile->SetTarget(_target);
}

}  // namespace Game
