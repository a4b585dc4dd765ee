#pragma once
// Every gameplay number of one level; the record is chosen by the active scene's name.
#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "game/config/CommodityData.h"
#include "game/config/EnemyData.h"
#include "game/config/Enums.h"
#include "game/config/RoomData.h"
#include "game/config/WorkerData.h"

namespace cfg {

class Tables;

class LevelData {
public:
    static constexpr int32_t __ID__ = 347258158;

    // An empty level (no rooms, no workers): what readers get when the table could not be used.
    LevelData() = default;
    explicit LevelData(const nlohmann::json& node);

    int32_t GetTypeId() const { return __ID__; }
    void ResolveRef(const Tables& tables);
    std::string ToString() const;

    // The first worker record of a type, or none.
    const WorkerData* FindWorker(EnumWorkerType type) const;
    // The first enemy record of a type, or none.
    const EnemyData* FindEnemy(EnumEnemyType type) const;

    std::string LevelName;
    int32_t InitialCoin = 0;
    float MaxAttackDistance = 0;
    // Entry 0 drill, 1 bomb, 2 hammer.
    std::vector<CommodityData> LstCommodity;
    std::vector<EnumWorkerType> LstInitialWorker;
    int32_t UnlockHammerLayer = 0;
    int32_t WorkplatformHp = 0;
    float WorkplatformSpeed = 0;
    int32_t IronBallMaxEnergy = 0;
    // From the ground floor upwards.
    std::vector<RoomData> LstRoomData;
    std::vector<WorkerData> LstWorkerData;
    std::vector<EnemyData> LstEnemyData;
};

}  // namespace cfg
