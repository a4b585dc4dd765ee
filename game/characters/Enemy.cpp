/*
 * Drives an enemy from walking to shooting to death. SetMovePos starts the walk, Update polls for
 * arrival, StartAttack picks a spot on the platform and raises CanAttack, and from then on Attack
 * fires whenever the cooldown has run. Die clears CanAttack and hands the body over to the
 * ragdoll.
 */
#include "game/characters/Enemy.h"

#include "engine/animation/Animator.h"
#include "engine/core/Archive.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "foundation/audio/AudioManager.h"
#include "game/effects/GunIKSetter.h"
#include "game/effects/RagdollGenerator.h"
#include "game/platform/Projectile.h"
#include "game/platform/WorkPlatform.h"

namespace Game {

using engine::Vector3;

ENGINE_REGISTER_COMPONENT(Enemy);

void Enemy::Serialize(engine::Archive& a) {
    Human::Serialize(a);
    a("_bulletSpawnPos", _bulletSpawnPos);
}

void Enemy::Awake() {
    Human::Awake();
    _animator = engine::Ref<engine::Animator>(GetComponentInChildren<engine::Animator>());
    if (_animator) _animator->SetBool("IsWalking", true);
    _ikSetter = engine::Ref<GunIKSetter>(GetComponentInChildren<GunIKSetter>());
    _navMeshAgent = engine::Ref<engine::NavMeshAgent>(GetComponent<engine::NavMeshAgent>());
    // The agent stays off until SetMovePos gives it a destination.
    if (_navMeshAgent) _navMeshAgent->setEnabled(false);
    _bulletPrefab = engine::Resources::Load<engine::Prefab>(BULLET_PATH);
}

void Enemy::Update() {
    if (_watching) WatchArrival();
    Attack();
}

void Enemy::SetMovePos(Vector3 pos) {
    _targetMovePos = pos;
    if (_navMeshAgent) {
        _navMeshAgent->setEnabled(true);
        _navMeshAgent->SetDestination(pos);
    }
    _watching = true;
    _watchElapsed = 0;
}

void Enemy::WatchArrival() {
    // A dead enemy stops watching: its agent was switched off by the death, not by an arrival.
    if (IsDie()) {
        _watching = false;
        return;
    }
    _watchElapsed += engine::Time::deltaTime();
    // Arrival is not tested before this delay has passed, so even an enemy already at its goal
    // waits that long. A new SetMovePos starts the wait again.
    if (_watchElapsed < kArrivalWatchDelay) return;
    // A missing or disabled agent counts as arrived, so such an enemy attacks from where it
    // stands.
    if (_navMeshAgent && _navMeshAgent->enabled() && _navMeshAgent->remainingDistance() > kArrivalDistance)
        return;
    _watching = false;
    if (_navMeshAgent) _navMeshAgent->setEnabled(false);
    StartAttack();
}

void Enemy::StartAttack() {
    if (_animator) _animator->SetBool("IsWalking", false);
    WorkPlatform* platform = WorkPlatform::inst();
    // Watching has already ended here, so without a platform the attack is not tried again until
    // the next SetMovePos.
    if (!platform) return;
    _attackTargetPos = platform->GetRandomPos();
    Vector3 own = transform()->position();
    // The target is taken at the enemy's own height, so the body turns about the vertical axis and
    // does not tilt.
    transform()->LookAt(Vector3(_attackTargetPos.x, own.y, _attackTargetPos.z));
    if (_ikSetter) {
        _ikSetter->SetTarget(_attackTargetPos);
        _ikSetter->isActive = true;
    }
    CanAttack = true;
}

void Enemy::Attack() {
    if (IsDie() || !CanAttack) return;
    _attackCooldownTimer += engine::Time::deltaTime();
    // The timer restarts from zero and drops any overshoot: with a cooldown of 1 s and frames of
    // 0.3 s, shots come every 1.2 s.
    if (_attackCooldown <= _attackCooldownTimer) {
        SpawnBullet();
        if (AudioManager* audio = AudioManager::inst()) audio->PlayAudio(AudioType::Fire, 1.0f, nullptr);
        _attackCooldownTimer = 0;
    }
}

void Enemy::SpawnBullet() {
    WorkPlatform* platform = WorkPlatform::inst();
    if (!_bulletPrefab || !platform) return;
    engine::Transform* muzzle = _bulletSpawnPos ? _bulletSpawnPos.get() : transform();
    engine::GameObject* g = engine::Instantiate(_bulletPrefab, muzzle->position(), muzzle->rotation());
    // The spot chosen in StartAttack keeps its x and z, while the height is read anew for each
    // shot to follow the platform. A spot of (2, 10, 3) with the platform now at height 14 gives
    // an aim of (2, 14, 3).
    Vector3 aim(_attackTargetPos.x, platform->transform()->position().y, _attackTargetPos.z);
    if (_ikSetter) _ikSetter->SetTarget(aim);
    if (Projectile* bullet = g->GetComponent<Projectile>()) {
        bullet->SetTarget(engine::Ref<ICanBeHit>(platform));
        bullet->SetTargetPos(aim);
        bullet->SetDamage(_attackDamage);
    }
}

void Enemy::Die() {
    if (IsDie()) return;
    // Set before anything else, so that a repeated call returns at the check above and the ragdoll
    // is generated once.
    SetIsDie(true);
    CanAttack = false;
    if (_ikSetter) _ikSetter->isActive = false;
    // An enabled animator would go on posing the bones, so it is stopped before the ragdoll takes
    // over.
    if (_animator) _animator->setEnabled(false);
    if (_navMeshAgent) _navMeshAgent->setEnabled(false);
    if (auto* own = GetComponent<engine::Collider>()) own->setEnabled(false);
    if (auto* ragdoll = GetComponentInChildren<RagdollGenerator>()) ragdoll->GenerateRagdoll();
    SwapObjectsOnDie();
}

}  // namespace Game
