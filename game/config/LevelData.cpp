/*
 * Builds one level's record from JSON, finds workers and enemies in it by type and renders it as
 * text. Construction either completes or throws, so a level read from the table has all its fields
 * and only rooms with hit points above 0. Copies are independent: LevelPlan and LevelTuning change
 * a copy and leave the table's record alone.
 */
#include "game/config/LevelData.h"

#include <nlohmann/json.hpp>

#include "game/config/FieldReader.h"
#include "game/config/RecordText.h"

namespace cfg {

// Members are initialised in the order the class declares them, so with several faults the first
// in that order is the one reported.
LevelData::LevelData(const nlohmann::json& node)
    : LevelName(FieldReader::String(node, "level_name")),
      InitialCoin(FieldReader::Int(node, "initial_coin")),
      MaxAttackDistance(FieldReader::Float(node, "max_attack_distance")),
      LstCommodity(FieldReader::Records<CommodityData>(node, "lst_commodity")),
      LstInitialWorker(FieldReader::Enums<EnumWorkerType>(node, "lst_initial_worker")),
      UnlockHammerLayer(FieldReader::Int(node, "unlock_hammer_layer")),
      WorkplatformHp(FieldReader::Int(node, "workplatform_hp")),
      WorkplatformSpeed(FieldReader::Float(node, "workplatform_speed")),
      IronBallMaxEnergy(FieldReader::Int(node, "iron_ball_max_energy")),
      LstRoomData(FieldReader::Records<RoomData>(node, "lst_room_data")),
      LstWorkerData(FieldReader::Records<WorkerData>(node, "lst_worker_data")),
      LstEnemyData(FieldReader::Records<EnemyData>(node, "lst_enemy_data")) {
    // A room that no hit can destroy leaves the level unable to end.
    for (size_t i = 0; i < LstRoomData.size(); ++i)
        if (LstRoomData[i].MaxHp <= 0)
            throw DataError("lst_room_data[" + std::to_string(i) +
                            "].max_hp: " + std::to_string(LstRoomData[i].MaxHp) +
                            " can never be destroyed (above 0 needed)");
}

void LevelData::ResolveRef(const Tables& tables) {
    for (auto& c : LstCommodity) c.ResolveRef(tables);
    for (auto& r : LstRoomData) r.ResolveRef(tables);
    for (auto& w : LstWorkerData) w.ResolveRef(tables);
    for (auto& e : LstEnemyData) e.ResolveRef(tables);
}

// The pointer refers into this record's own list, so it must not be kept beyond the record or a
// change of that list.
const WorkerData* LevelData::FindWorker(EnumWorkerType type) const {
    for (const auto& w : LstWorkerData)
        if (w.WorkerType == type) return &w;
    return nullptr;
}

// Null is an ordinary answer that callers must test, as Police::Awake() does. With duplicates the
// later entry is never found.
const EnemyData* LevelData::FindEnemy(EnumEnemyType type) const {
    for (const auto& e : LstEnemyData)
        if (e.EnemyType == type) return &e;
    return nullptr;
}

// The names differ from the JSON keys ("levelName" against "level_name"), so this text does not
// suit the constructor as input.
std::string LevelData::ToString() const {
    return RecordText()
        .Field("levelName", LevelName)
        .Field("initialCoin", InitialCoin)
        .Field("maxAttackDistance", MaxAttackDistance)
        .Field("lstCommodity", LstCommodity)
        .Field("lstInitialWorker", LstInitialWorker)
        .Field("unlockHammerLayer", UnlockHammerLayer)
        .Field("workplatformHp", WorkplatformHp)
        .Field("workplatformSpeed", WorkplatformSpeed)
        .Field("ironBallMaxEnergy", IronBallMaxEnergy)
        .Field("lstRoomData", LstRoomData)
        .Field("lstWorkerData", LstWorkerData)
        .Field("lstEnemyData", LstEnemyData)
        .Done();
}

}  // namespace cfg
