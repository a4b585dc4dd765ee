/*
 * Flies a bomb along a falling arc to a point in a room and sets it off there. Start fixes the
 * horizontal direction and speed from _targetPos; each Update then checks the target, tests for
 * arrival and either moves on or explodes. A change of target in flight alters the arrival test
 * but not the horizontal course.
 */
#include "game/platform/Bomb.h"

#include <cmath>

#include "app/motion/PositionShaker.h"
#include "engine/core/Archive.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene3d/Camera.h"
#include "foundation/audio/AudioManager.h"
#include "game/building/Building.h"
#include "game/building/Room.h"
#include "game/effects/EffectManager.h"

namespace Game {

using engine::Vector3;

ENGINE_REGISTER_COMPONENT(Bomb);

namespace {
// Compared with a squared distance, so the reach is about 0.32 units.
constexpr float kArrivalSqrDistance = 0.1f;
}  // namespace

void Bomb::Serialize(engine::Archive& a) {
    a("_vAcc", _vAcc);
    a("_angularSpeedRange", _angularSpeedRange);
    a("_shakeDuration", _shakeDuration);
    a("_shakeStrength", _shakeStrength);
}

void Bomb::Start() {
    const Vector3 pos = transform()->position();
    Vector3 h = _targetPos - pos;
    h.y = 0;
    const float distance = h.magnitude();
    // A throw with no drop (or no gravity) has no fall time: it falls straight instead of flying off.
    const float acc = std::fabs(_vAcc);
    // Time to fall the height from rest, sqrt(2h/a): a drop of 5 at 10 takes 1 s, so a target 3
    // away sideways needs a speed of 3.
    const float fallTime = acc > 0.0f ? std::sqrt(2.0f * std::fabs(_targetPos.y - pos.y) / acc) : 0.0f;
    _hSpeed = fallTime > 1e-5f ? distance / fallTime : 0.0f;
    _hDir = distance > 0.00001f ? h / distance : Vector3::zero();
}

void Bomb::ReTarget() {
    if (_target && !_target->IsDie()) return;
    Building* building = Building::inst();
    Room* room = building ? building->GetTopRoom() : nullptr;
    // Without a building or a top room the target is null; the bomb then cannot arrive and keeps
    // moving while each Update asks again.
    _target = engine::Ref<ICanBeHit>(room);
    if (room) _targetPos = room->GetRandomPositionInBounds();
}

void Bomb::Update() {
    ReTarget();
    const Vector3 pos = transform()->position();
    // The height test catches a bomb that steps past the small radius in one frame.
    const bool arrived =
        _target && ((pos - _targetPos).sqrMagnitude() < kArrivalSqrDistance || pos.y < _targetPos.y);
    if (!arrived) {
        Move();
        return;
    }
    Explode();
}

void Bomb::Move() {
    const float dt = engine::Time::deltaTime();
    _vSpeed += _vAcc * dt;
    engine::Transform* t = transform();
    Vector3 pos = t->position() + _hDir * (_hSpeed * dt);
    pos.y += _vSpeed * dt;
    t->setPosition(pos);
    const Vector3 axis(static_cast<float>(engine::Random::Range(-1, 1)),
                       static_cast<float>(engine::Random::Range(-1, 1)),
                       static_cast<float>(engine::Random::Range(-1, 1)));
    const float angle = engine::Random::Range(_angularSpeedRange.x, _angularSpeedRange.y) * dt;
    // If all three parts come out zero the axis has no direction, so that frame goes without a
    // turn.
    if (axis.sqrMagnitude() > 0.0f)
        t->setRotation(t->rotation() * engine::Quaternion::AngleAxis(angle, axis.normalized()));
}

void Bomb::Explode() {
    const Vector3 pos = transform()->position();
    Attack();
    // The effect, sound and shake are each skipped when their object is missing; the attack does
    // not depend on them.
    if (EffectManager* effects = EffectManager::inst()) effects->PlayEffect(EffectType::Explosion, pos);
    if (AudioManager* audio = AudioManager::inst()) audio->PlayAudio(AudioType::Bomb, 1.0f);
    if (engine::Camera* cam = engine::Camera::main())
        if (app::PositionShaker* shaker = cam->GetComponentInParent<app::PositionShaker>())
            shaker->Shake(_shakeDuration, _shakeStrength, false);
}

}  // namespace Game
