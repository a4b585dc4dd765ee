#pragma once
// The player's vehicle: starts high above the building and sinks towards its top room, hurrying while
// far above it. It carries rope workers (hanging below it) and platform workers (standing on it). It is
// lost when its hit points run out or it touches a room; once the iron ball is released it rises.
//
// The footprint is the rectangle of half-extents (platfromSize.x, platfromSize.z) around the platform's
// position, turned by 45 degrees about the vertical axis in world space.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "foundation/core/SingletonMonoBase.h"
#include "game/characters/HitInterfaces.h"
#include "game/config/Enums.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace Game {

class IronBall;
class Room;
class RoomDestroyer;
class Worker;

class WorkPlatform : public foundation::SingletonMonoBase<WorkPlatform>, public ICanBeHit, public ICanDie {
    ENGINE_COMPONENT(WorkPlatform)
public:
    static constexpr const char* ROPE_WORKER_PARENT_NAME = "RopeWorkers";
    // How far below the platform a new rope worker appears.
    static constexpr float kRopeWorkerDrop = 6.0f;
    // The causes of death.
    static constexpr const char* kShotDown = "shot_down";
    static constexpr const char* kTouchedBuilding = "touched_building";

    engine::Vector3 platfromSize{4.0f, 0.5f, 4.0f};

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void Update() override;

    bool IsDie() const override { return _isDie; }
    void Hit(int damage, engine::Vector3 pos) override;
    // The platform ran into a room: a hit no platform survives.
    void TouchBuilding(int damage, engine::Vector3 pos);
    void Die() override;
    // Why it died: "shot_down" (hits), "touched_building" (a room's contact or the room destroyer's
    // own contact); empty while it lives.
    const std::string& deathCause() const { return _deathCause; }
    void Explode();

    // The room every worker attacks: none once the ball is released.
    Room* GetTargetRoom() const;

    void GenerateWorker(EnumWorkerType workerType);
    void GenerateDrillWorker() { GenerateWorker(EnumWorkerType::DrillWorker); }
    void GenerateChainWorker() { GenerateWorker(EnumWorkerType::ChainSawWorker); }
    void GenerateHammerWorker() { GenerateWorker(EnumWorkerType::HammerWorker); }
    void GenerateBombWorker() { GenerateWorker(EnumWorkerType::BombWorker); }
    void GenerateSlingshotWorker() { GenerateWorker(EnumWorkerType::SlingshotWorker); }
    void GenerateRopeWorker(int index);
    void GeneratePlatformWorker(int index);
    void RemoveWorker(Worker* worker);

    void ReleaseIronBall();
    void StopMove() { _moveSpeed = 0; }

    // Turns `origin` about the vertical axis through `center` by `angle` degrees.
    static engine::Vector3 RotateV3(engine::Vector3 origin, engine::Vector3 center, float angle);
    engine::Vector3 ClampPosInPlatform(engine::Vector3 pos) const;
    // A uniform point of the footprint at the platform's height.
    engine::Vector3 GetRandomPos() const;
    // The point of the footprint nearest to the worker, in the footprint's own axes.
    engine::Vector3 GetRopeConnectPos(engine::Vector3 workerPos) const;

    int curHp() const { return _curHp; }
    float moveSpeed() const { return _moveSpeed; }
    bool isReturn() const { return _isReturn; }
    // Stand positions still free for platform workers (a buy without one creates nothing).
    int freePlatformSpawnPointCount() const { return static_cast<int>(_lstPlatfromWorkerSpawnPoint.size()); }
    // Whether a worker of this type bought now would join the crew: a rope worker always, a platform
    // worker while a stand is free.
    bool HasPlaceFor(EnumWorkerType workerType) const;
    const std::vector<engine::Ref<Worker>>& ropeWorkers() const { return _lstRopeWorker; }
    const std::vector<engine::Ref<Worker>>& platformWorkers() const { return _lstPlatformWorker; }

    void Serialize(engine::Archive& a) override;

private:
    // Instantiates a worker template under `parent`; none (with an error) when it cannot.
    Worker* CreateWorker(const std::vector<std::string>& paths, int index, engine::Transform* parent);
    void OnRoomDestroyed(Room* room);
    void PushBodiesBelow(engine::GameObject* root, engine::Vector3 center);
    // Ends the run as a data error once the level can no longer end (damaged templates).
    void CheckLevelCanEnd();
    // Game seconds the released ball has rested at its target, 0 while it moves.
    float BallStuckSince(const IronBall& ball);

    float _startDistance2Building = 50.0f;
    float _moveSpeed = 10.0f;
    float _platformReturnSpeed = -40.0f;
    engine::Ref<engine::Transform> _ropeWorkerParent;
    engine::Ref<engine::Transform> _platformWorkerParent;
    std::vector<engine::Ref<engine::Transform>> _lstPlatfromWorkerSpawnPoint;
    std::vector<std::string> _lstRopeWorkerPath{
        "Prefabs/Workers/DrillWorker", "Prefabs/Workers/ChainSawWorker", "Prefabs/Workers/HammerWorker"};
    std::vector<std::string> _lstPlatformWorkerPath{"Prefabs/Workers/BombWorker",
                                                    "Prefabs/Workers/SlingshotWorker"};
    std::vector<engine::Ref<Worker>> _lstRopeWorker;
    std::vector<engine::Ref<Worker>> _lstPlatformWorker;
    int32_t _curHp = 0;
    bool _isDie = false;
    std::string _deathCause;
    engine::Ref<engine::Transform> _pieceParent;
    engine::Vector2 _explosionForceRange{1.0f, 3.0f};
    std::vector<engine::Ref<engine::GameObject>> _lstObject2HideOnDie;
    std::vector<engine::Ref<engine::GameObject>> _lstObject2ShowOnDie;
    bool _isReturn = false;
    engine::Ref<RoomDestroyer> _roomDestroyer;
    bool _reportedEndless = false;
    std::optional<float> _ballAtRestSince;
};

}  // namespace Game
