/*
 * Runs a burst of debris from activation to switch-off. OnEnable resets the timer, creates the
 * pieces if there are none and throws them; Update then scales them by elapsed time and
 * deactivates the object once the duration has passed. Activating the object again replays the
 * effect with the same pieces.
 */
#include "game/effects/PieceEffect.h"

#include "engine/core/Archive.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/CountLimit.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"

namespace Game {

ENGINE_REGISTER_COMPONENT(PieceEffect);

namespace {

// Upwards and outwards: x and z in [-1, 1], y in [0, 1], normalised.
engine::Vector3 RandomThrowDirection() {
    // Drawn into locals one by one because C++ leaves the order of argument evaluation open; this
    // way the sequence of draws is fixed.
    const float x = engine::Random::Range(-1.0f, 1.0f);
    const float y = engine::Random::Range(0.0f, 1.0f);
    const float z = engine::Random::Range(-1.0f, 1.0f);
    const engine::Vector3 d(x, y, z);
    return d.magnitude() > 1e-5f ? d / d.magnitude() : engine::Vector3::zero();
}

}  // namespace

void PieceEffect::Serialize(engine::Archive& a) {
    a("_force", _force);
    a("_count", _count);
    if (a.reading())
        _count = engine::CountLimit::Bound(_count, kMaxPieces,
                                           a.context().source() + ": " + a.where() + "._count");
    a("_duration", _duration);
    a("_startScale", _startScale);
    a("_endScale", _endScale);
    a("_piecePrefabs", _piecePrefabs);
}

void PieceEffect::OnEnable() {
    _timer = 0;
    if (_pieces.empty() && _count > 0) CreatePieces();
    for (auto& piece : _pieces)
        if (piece) Throw(*piece);
}

void PieceEffect::CreatePieces() {
    if (_piecePrefabs.empty()) return;
    // OnEnable calls this only with a positive _count; a negative one would turn into a huge size
    // here.
    _pieces.reserve(static_cast<size_t>(_count));
    for (int i = 0; i < _count; ++i) {
        const auto& prefab = _piecePrefabs[static_cast<size_t>(
            engine::Random::Range(0, static_cast<int>(_piecePrefabs.size())))];
        // An empty slot costs one piece, so the set can end up smaller than _count.
        if (!prefab) continue;
        _pieces.emplace_back(engine::Instantiate(prefab, transform()));
    }
}

void PieceEffect::Throw(engine::GameObject& piece) const {
    engine::Transform* t = piece.transform();
    // Keeps the piece invisible until Update sets its first scale.
    t->setLocalScale(engine::Vector3::zero());
    const float ex = engine::Random::Range(0.0f, 360.0f);
    const float ey = engine::Random::Range(0.0f, 360.0f);
    const float ez = engine::Random::Range(0.0f, 360.0f);
    t->setRotation(engine::Quaternion::Euler(engine::Vector3(ex, ey, ez)));
    t->setPosition(transform()->position());
    if (auto* body = piece.GetComponent<engine::Rigidbody>()) {
        body->AddForce(RandomThrowDirection() * _force, engine::ForceMode::Impulse);
        body->AddTorque(RandomThrowDirection() * _force, engine::ForceMode::Impulse);
    }
}

void PieceEffect::Update() {
    // A zero duration ends at once, at the end scale.
    const float progress = _duration > 0 ? _timer / _duration : 1.0f;
    // With the default scales 0.2 and 0, half the duration gives 0.2 + 0.5 * (0 - 0.2) = 0.1.
    const float s = _startScale + progress * (_endScale - _startScale);
    for (auto& piece : _pieces)
        if (piece) piece->transform()->setLocalScale(engine::Vector3(s, s, s));
    if (_timer >= _duration) gameObject()->SetActive(false);
    // Advanced last, so the first Update after activation works with time 0 and, for a positive
    // duration, shows the start scale.
    _timer += engine::Time::deltaTime();
}

}  // namespace Game
