#include "game/building/Room.h"

#include <algorithm>

#include "app/motion/PositionShaker.h"
#include "engine/core/Application.h"
#include "engine/core/Archive.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/SaturatingInt.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene3d/Camera.h"
#include "engine/scene3d/MeshRenderer.h"
#include "engine/tween/Tweens.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/core/LevelEvents.h"
#include "game/building/Building.h"
#include "game/building/PieceFlight.h"
#include "game/building/RoomDestroyer.h"
#include "game/effects/RagdollGenerator.h"
#include "game/flow/GameManager.h"
#include "game/platform/WorkPlatform.h"

namespace Game {

using engine::Transform;
using engine::Vector3;

ENGINE_REGISTER_COMPONENT(Room);

namespace {
// The main camera's shaker (on the camera or its rig) with its own default duration and strength.
void ShakeCamera() {
    engine::Camera* cam = engine::Camera::main();
    if (!cam) return;
    if (auto* shaker = cam->GetComponentInParent<app::PositionShaker>()) shaker->Shake(0.0f, 0.0f, true);
}
}  // namespace

void Room::Serialize(engine::Archive& a) {
    a("floorIndex", floorIndex);
    a("hp", hp);
    const float heightBefore = height;
    a("height", height);
    // A stack of rooms far beyond the platform's reach (or below it) is a level that cannot be played.
    if (a.reading() && !(height >= 0.0f && height <= kMaxHeight)) {
        engine::Log::ErrorOnce(a.context().source(), ": ", a.where(), ".height: ", height, " is outside 0..",
                               kMaxHeight, "; left at ", heightBefore);
        height = heightBefore;
    }
    a("coin", coin);
    a("energy", energy);
    a("pieceFadeoutDuraion", pieceFadeoutDuraion);
    a("_explosionForceRange", _explosionForceRange);
}

void Room::Awake() {
    // The rope workers striking it hang from it; more than this many on one room is rare enough to grow.
    transform()->ReserveChildren(kWorkersHeld);
    _piecePivot = engine::Ref<Transform>(transform()->Find(PIECE_PIVOT_NAME));
    if (_piecePivot) {
        _piecePivot->gameObject()->SetActive(true);
        for (engine::MeshRenderer* r : _piecePivot->GetComponentsInChildren<engine::MeshRenderer>())
            _lstPiece.emplace_back(r->transform());
    }
    ReserveFlights();
    if (Transform* solid = transform()->Find(SOLID_NAME))
        _solid = engine::Ref<engine::GameObject>(solid->gameObject());
    _curHp = hp;
    _boxCollider = engine::Ref<engine::BoxCollider>(GetComponent<engine::BoxCollider>());
    // The pieces shake, not the room: its trigger volume and solid block stay put, so that bodies resting
    // on the block can sleep and the volume is not turned into a mover by every hit.
    engine::GameObject* shaken = _piecePivot ? _piecePivot->gameObject() : gameObject();
    app::PositionShaker* shaker = shaken->GetComponent<app::PositionShaker>();
    if (!shaker) shaker = GetComponent<app::PositionShaker>();
    if (!shaker) shaker = shaken->AddComponent<app::PositionShaker>();
    _positionShaker = engine::Ref<app::PositionShaker>(shaker);
}

engine::Bounds Room::GetBounds() const {
    if (_boxCollider) return _boxCollider->bounds();
    // Without its volume a room still answers a box: its footprint at the floor, one storey high.
    engine::Vector3 p = transform()->position();
    // The centre sits half a storey above the floor: at y = 25 and height 12.5 it is 31.25, and
    // the box spans 25 to 37.5. Width and depth are zero, so GetRandomPositionInBounds then
    // answers the one point straight above the room's origin.
    return engine::Bounds(p + Vector3(0, height * 0.5f, 0), Vector3(0, height, 0));
}

Vector3 Room::GetRandomPositionInBounds() const {
    engine::Bounds b = GetBounds();
    Vector3 mn = b.min(), mx = b.max();
    float x = engine::Random::Range(mn.x, mx.x);
    float z = engine::Random::Range(mn.z, mx.z);
    return {x, mx.y, z};
}

void Room::Hit(int value, Vector3 pos) {
    // Both tests count: a destroyer kills a room that still has hit points, so _curHp alone does
    // not tell whether it is dead.
    if (_curHp <= 0 || _isDie) return;
    _curHp = engine::SaturatingInt::Sub(_curHp, value);
    if (_positionShaker) _positionShaker->Shake(0.5f, 0.5f, true);
    // Follows the subtraction because the reach of the dent is taken from all hit points lost so
    // far, this hit included.
    Dent(value, pos);
    if (_curHp <= 0) Die();
}

void Room::Dent(int value, Vector3 pos) {
    engine::Bounds b = GetBounds();
    // Deeper damage reaches further from the point of impact; a full-strength hit spans the room.
    float lost = hp > 0 ? static_cast<float>(hp - _curHp) / static_cast<float>(hp) : 1.0f;
    // With 40 of 100 hit points gone, lost is 0.4; a box with a diagonal of 30 then gives a radius
    // of 30 * 0.5 * 0.4 = 6 units. A room whose hp is zero counts as wholly lost, which avoids
    // dividing by zero.
    float r = (b.max() - b.min()).magnitude() * 0.5f * lost;
    float shrink = static_cast<float>(value) * 0.001f;
    for (auto& piece : _lstPiece) {
        if (!piece || Vector3::Distance(piece->position(), pos) > r) continue;
        Vector3 s = piece->localScale();
        // A hit of 50 takes 0.05 off each axis, so a piece at 1.0 goes to 0.95, then 0.9, and
        // stays there. The clamp expects pieces authored at scale 1; any other scale is pulled
        // into this range by the first dent.
        s.x = engine::Mathf::Clamp(s.x - shrink, 0.9f, 1.0f);
        s.y = engine::Mathf::Clamp(s.y - shrink, 0.9f, 1.0f);
        s.z = engine::Mathf::Clamp(s.z - shrink, 0.9f, 1.0f);
        piece->setLocalScale(s);
    }
}

void Room::Die() {
    if (_isDie) return;
    // Set before the calls below, which reach the game manager, event subscribers and the
    // building: a call that comes back to Die from there ends at the test above, and the reward is
    // paid once.
    _isDie = true;
    GameManager& gm = GameManager::inst();
    gm.SetTotalDestroyRoomCount(engine::SaturatingInt::Add(gm.TotalDestroyRoomCount(), 1));
    gm.AddCoin(coin);
    gm.AddIronBallEnergy(energy);
    if (foundation::LevelEvents::ROOM_PAID) foundation::LevelEvents::ROOM_PAID(transform()->position(), coin);
    if (_boxCollider) _boxCollider->setEnabled(false);
    // Bodies lying on the roof get their push before the block under them goes.
    ThrowRagdollsOnTop();
    // What rests on this storey falls to the one below.
    if (_solid) _solid->SetActive(false);
    ShakeCamera();
    if (AudioManager* audio = AudioManager::inst()) audio->PlayAudio(AudioType::RoomExplosion, 3.0f, nullptr);
    if (Building* building = Building::inst()) building->OnRoomBreak(this);
    // Virtual and last: the override of a room with occupants flings them out as well, after the
    // building has heard of the loss.
    Explode();
}

void Room::Explode() {
    const Vector3 origin = transform()->position();
    // A run that draws nothing has nobody to see the pieces fly: they only wait for their end there (the
    // flights are still drawn, so that the game's draws stay the same).
    const bool shown = engine::Application::showsCosmetics();
    _flights.assign(shown ? _lstPiece.size() : 0, PieceFlight());
    for (size_t i = 0; i < _lstPiece.size(); ++i) {
        if (!_lstPiece[i]) continue;
        Vector3 d = (_lstPiece[i]->position() - origin).normalized();
        Vector3 velocity = d * engine::Random::Range(_explosionForceRange.x, _explosionForceRange.y);
        float wx = engine::Random::Range(-1.0f, 1.0f);
        float wy = engine::Random::Range(-1.0f, 1.0f);
        float wz = engine::Random::Range(-1.0f, 1.0f);
        Vector3 spin =
            Vector3(wx, wy, wz) * engine::Random::Range(_explosionForceRange.x, _explosionForceRange.y);
        if (shown) _flights[i] = PieceFlight(velocity, spin);
    }
    // The storeys below (from the ground to this room's floor, a little wider than the walls' faces).
    const Building* building = Building::inst();
    const engine::Bounds room = GetBounds();
    _groundY = building ? building->transform()->position().y : room.min().y - kNoGroundDepth;
    _below.SetMinMax(
        Vector3(room.min().x - kPieceMargin, std::min(_groundY, room.min().y), room.min().z - kPieceMargin),
        Vector3(room.max().x + kPieceMargin, room.min().y, room.max().z + kPieceMargin));
    // The callbacks hold only this room, so the tween keeps them in place.
    (shown ? engine::Tweens::Float(1.0f, 0.0f, pieceFadeoutDuraion, [this](float s) { FlyPieces(s); })
           : engine::Tweens::Float(1.0f, 0.0f, pieceFadeoutDuraion, [](float) {}))
        .SetTarget(this)
        .OnComplete([this] {
            for (auto& piece : _lstPiece) {
                if (piece) engine::Destroy(piece->gameObject());
                piece.reset();
            }
        });
}

void Room::ReserveFlights() {
    if (engine::Application::showsCosmetics()) _flights.reserve(_lstPiece.size());
}

void Room::FlyPieces(float s) {
    const float dt = engine::Time::deltaTime();
    for (size_t i = 0; i < _lstPiece.size() && i < _flights.size(); ++i) {
        Transform* p = _lstPiece[i].get();
        if (!p) continue;
        Vector3 position = p->position();
        Transform* parent = p->parent();
        // Turned first, so that the lowest point of the new pose is kept
        // out of the storeys below (a piece is a unit box scaled by its parents).
        const engine::Quaternion turned =
            p->localRotation() * engine::Quaternion::Euler(_flights[i].Turn(dt));
        const Vector3 size = (parent ? parent->lossyScale() : Vector3::one()) * s;
        const float halfHeight =
            PieceFlight::HalfHeightOf(parent ? parent->rotation() * turned : turned, size);
        _flights[i].Step(position, dt, _below, _groundY, halfHeight);
        p->SetLocalPositionRotationAndScale(parent ? parent->InverseTransformPoint(position) : position,
                                            turned, Vector3(s, s, s));
    }
}

void Room::ThrowRagdollsOnTop() {
    const engine::Bounds b = GetBounds();
    const Vector3 top(b.center.x, b.max().y, b.center.z);
    // Kept between rooms (nothing here runs this again before it ends).
    static std::vector<engine::Collider*> touching;
    static std::vector<RagdollGenerator*> thrown;
    thrown.clear();
    engine::Physics::OverlapSphere(top, b.extents.magnitude(), touching, engine::Physics::AllLayers,
                                   engine::QueryTriggerInteraction::Ignore);
    for (engine::Collider* c : touching) {
        engine::Rigidbody* body = c->attachedRigidbody();
        RagdollGenerator* ragdoll = body ? body->GetComponentInParent<RagdollGenerator>() : nullptr;
        if (!ragdoll || !ragdoll->hasRagdoll() ||
            std::find(thrown.begin(), thrown.end(), ragdoll) != thrown.end())
            continue;
        thrown.push_back(ragdoll);
        const Vector3 p = ragdoll->RagdollPosition();
        if (p.y < top.y - kOnTopTolerance) continue;  // inside the room: its own explosion throws it
        // Off the edge, mostly towards the street in front.
        Vector3 away(p.x - top.x, 0.0f, p.z - top.z - kThrowFrontBias);
        away = away.sqrMagnitude() > 1e-6f ? away.normalized() : Vector3(0, 0, -1);
        ragdoll->Throw(away * kThrowSpeed + Vector3(0, kThrowLift, 0));
    }
}

void Room::SetCollider() {
    if (!_piecePivot) return;
    for (engine::MeshRenderer* r : _piecePivot->GetComponentsInChildren<engine::MeshRenderer>(true)) {
        engine::GameObject* g = r->gameObject();
        // Box colliders stay and are not doubled below, so a second run changes nothing.
        for (engine::Collider* c : g->GetComponents<engine::Collider>())
            if (!dynamic_cast<engine::BoxCollider*>(c)) engine::DestroyImmediate(c);
        if (!g->GetComponent<engine::BoxCollider>()) g->AddComponent<engine::BoxCollider>();
    }
}

void Room::OnTriggerEnter(engine::Collider* other) {
    engine::Rigidbody* body = other ? other->attachedRigidbody() : nullptr;
    if (!body) return;
    if (RoomDestroyer* destroyer = body->GetComponent<RoomDestroyer>()) {
        destroyer->OnDestroyRoom(this);
        Die();
    } else if (WorkPlatform* platform = body->GetComponent<WorkPlatform>()) {
        platform->TouchBuilding(kContactDamage, transform()->position());
    }
}

void Room::FlingOut(engine::Component& occupant, float flyUpForce) {
    const Vector3 origin = transform()->position();
    for (engine::Rigidbody* body : occupant.GetComponentsInChildren<engine::Rigidbody>(true)) {
        if (body->gameObject()->name().find("Spine1") == std::string::npos) continue;
        const Vector3 d = (body->transform()->position() - origin).normalized();
        body->AddForceAtPosition(d * engine::Random::Range(_explosionForceRange.x, _explosionForceRange.y),
                                 origin, engine::ForceMode::VelocityChange);
        body->AddForce(Vector3(0, flyUpForce, 0), engine::ForceMode::VelocityChange);
    }
}

}  // namespace Game
