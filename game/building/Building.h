#pragma once
// The level's target: a stack of rooms generated from the level record, lowest first. Workers attack
// the top room; only the rooms within about 100 units below the top are active. With no room left the
// level is won, one second later.
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "foundation/core/SingletonMonoBase.h"
#include "game/building/RoomConfigSO.h"
#include "game/config/Enums.h"

namespace Game {

class Room;

class Building : public foundation::SingletonMonoBase<Building> {
    ENGINE_COMPONENT(Building)
public:
    // Depth below the building at which falling bodies leave the simulation.
    static constexpr float kFallOutDepth = 40.0f;

public:
    // Rooms are activated from the top down until their heights add up to this.
    static constexpr float kActiveHeight = 100.0f;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void GenerateBuilding();
    // Collects the rooms under the building, lowest first, and numbers their floors.
    void GetAllRoom();
    void DestroyAllRoom();
    Room* GenerateRoom(EnumRoomType type, int hp, int coin, int energy, engine::Vector3 pos);
    void SetTopRoom();
    // The highest remaining room, or none.
    Room* GetTopRoom() const;
    float GetCurHeight() const;
    float GetProgress() const;
    void OnRoomBreak(Room* room);
    void GameSucceed();

    const std::vector<engine::Ref<Room>>& rooms() const { return _lstRoom; }
    bool isEmpty() const { return _isEmpty; }
    void SetConfig(std::shared_ptr<RoomConfigSO> config) { _config = std::move(config); }

    void Serialize(engine::Archive& a) override;

private:
    std::shared_ptr<RoomConfigSO> _config;
    std::vector<engine::Ref<Room>> _lstRoom;
    bool _isEmpty = false;
    float _initialHeight = 0;
    float _curHeight = 0;
};

}  // namespace Game
