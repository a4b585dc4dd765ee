#pragma once
// One storey of the building. It takes hits until its hit points run out, dents the pieces near each
// hit, and when it dies pays its reward once and bursts into its pieces. Its trigger volume kills it
// on contact with a room destroyer, and destroys the work platform that reaches it.
//
// The room object stands at the level of its floor: the room spans y .. y + height. Its visible pieces
// are the mesh renderers under the child "PiecePivot".
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/building/PieceFlight.h"
#include "game/characters/HitInterfaces.h"

namespace engine {
class BoxCollider;
class Transform;
}  // namespace engine

namespace app {
class PositionShaker;
}

namespace Game {

class Room : public engine::Component, public ICanBeHit, public ICanDie {
    ENGINE_COMPONENT(Room)
public:
    static constexpr const char* PIECE_PIVOT_NAME = "PiecePivot";
    // The child holding the storey's solid block that falling bodies rest on.
    static constexpr const char* SOLID_NAME = "Solid";
    // The damage a room deals to the platform that touches it.
    static constexpr int kContactDamage = 2147483647;
    // Rope workers a room holds room for up front.
    static constexpr size_t kWorkersHeld = 16;

    int32_t floorIndex = 0;
    int32_t hp = 0;
    static constexpr float kMaxHeight = 1000.0f;
    float height = 12.5f;
    int32_t coin = 0;
    int32_t energy = 0;
    float pieceFadeoutDuraion = 3.0f;

    bool IsDie() const override { return _isDie; }
    void Awake() override;
    void Start() override {}
    // Becomes the building's top room (again).
    virtual void SetAsTopRoom() {}
    void Hit(int value, engine::Vector3 pos) override;
    void Die() override;
    virtual void Explode();
    // Authoring aid: every piece gets a box collider in place of any other collider.
    virtual void SetCollider();
    // Authoring aid kept for parity with mesh colliders; primitive pieces need no mesh assignment.
    void SetMesh() {}

    void SetHp(int value) {
        hp = value;
        _curHp = value;
    }
    int32_t curHp() const { return _curHp; }
    // The trigger volume's world bounds.
    engine::Bounds GetBounds() const;
    // A uniform point of the room's top face.
    engine::Vector3 GetRandomPositionInBounds() const;
    const std::vector<engine::Ref<engine::Transform>>& pieces() const { return _lstPiece; }

    void OnTriggerEnter(engine::Collider* other) override;
    void Serialize(engine::Archive& a) override;

protected:
    // Occupants (enemies, residents) die with their room and are flung out by its explosion.
    template <class Occupant>
    void DieWithOccupants(const std::vector<engine::Ref<Occupant>>& occupants) {
        if (IsDie()) return;
        for (auto& occupant : occupants)
            if (occupant) occupant->Die();
        Room::Die();
    }
    template <class Occupant>
    void ExplodeWithOccupants(const std::vector<engine::Ref<Occupant>>& occupants, float flyUpForce) {
        Room::Explode();
        for (auto& occupant : occupants)
            if (occupant) FlingOut(*occupant, flyUpForce);
    }

    // Transparent rooms add their interiors' pieces, then make room for their flights.
    std::vector<engine::Ref<engine::Transform>> _lstPiece;
    void ReserveFlights();
    engine::Vector2 _explosionForceRange{1.0f, 3.0f};

    // The bursting storey throws the ragdolls lying on its top off the building (speeds in m/s): they
    // land in the street instead of riding the building down storey by storey.
    static constexpr float kThrowSpeed = 7.0f;
    static constexpr float kThrowLift = 5.0f;
    static constexpr float kThrowFrontBias = 5.0f;
    static constexpr float kOnTopTolerance = 1.0f;

private:
    void Dent(int value, engine::Vector3 pos);
    void ThrowRagdollsOnTop();
    // Pushes the occupant's ragdoll torso away from the room's centre and up.
    void FlingOut(engine::Component& occupant, float flyUpForce);
    // One step of the pieces' flight, `s` their scale as they fade out.
    void FlyPieces(float s);

    // How far beyond the walls' faces a flying piece is kept (pieces are not points).
    static constexpr float kPieceMargin = 0.4f;
    // Without a building, pieces fall this far below the room before they stop.
    static constexpr float kNoGroundDepth = 1000.0f;

    int32_t _curHp = 0;
    bool _isDie = false;
    engine::Ref<engine::GameObject> _solid;
    engine::Ref<engine::Transform> _piecePivot;
    engine::Ref<engine::BoxCollider> _boxCollider;
    engine::Ref<app::PositionShaker> _positionShaker;
    // The pieces' flights where they show, with room for them from the load; the storeys below them.
    std::vector<PieceFlight> _flights;
    engine::Bounds _below;
    float _groundY = 0;
};

}  // namespace Game
