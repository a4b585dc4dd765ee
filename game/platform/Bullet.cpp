/*
 * Flies at constant speed to a stored point and, in the frame it comes close enough, hits, shows
 * its effect, plays a sound and destroys itself. The point has to be set before the first Update,
 * as the flight never looks at the target's own position.
 */
#include "game/platform/Bullet.h"

#include "engine/core/Archive.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "foundation/audio/AudioManager.h"
#include "game/effects/EffectManager.h"

namespace Game {

using engine::Vector3;

ENGINE_REGISTER_COMPONENT(Bullet);

namespace {
// Compared with a squared distance, so arrival means closer than about 0.32 units.
constexpr float kArrivalSqrDistance = 0.1f;
}  // namespace

void Bullet::Serialize(engine::Archive& a) {
    a("_speed", _speed);
    a("_lstAudioType", _lstAudioType);
}

void Bullet::SetTargetPos(Vector3 pos) {
    _targetPos = pos;
    transform()->LookAt(pos);
}

void Bullet::Move() {
    engine::Transform* t = transform();
    t->setPosition(Vector3::MoveTowards(t->position(), _targetPos, _speed * engine::Time::deltaTime()));
}

void Bullet::Update() {
    Move();
    const Vector3 pos = transform()->position();
    if ((pos - _targetPos).sqrMagnitude() >= kArrivalSqrDistance) return;
    Attack();
    if (EffectManager* effects = EffectManager::inst()) effects->PlayEffect(EffectType::Bullet, pos);
    if (!_lstAudioType.empty()) {
        const int pick = engine::Random::Range(0, static_cast<int>(_lstAudioType.size()));
        if (AudioManager* audio = AudioManager::inst())
            audio->PlayAudio(_lstAudioType[static_cast<size_t>(pick)], 1.0f);
    }
    engine::Destroy(gameObject());
}

void Bullet::Attack() {
    // Without a target nothing is hit, yet Update still plays the effect and removes the bullet.
    if (_target) _target->Hit(_damage, _targetPos);
}

}  // namespace Game
