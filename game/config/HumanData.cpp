/*
 * Reads the shared statistics and, for nodes that name their own kind, creates the matching record
 * type.
 */
#include "game/config/HumanData.h"

#include <nlohmann/json.hpp>

#include "game/config/EnemyData.h"
#include "game/config/FieldReader.h"
#include "game/config/WorkerData.h"

namespace cfg {

HumanData::HumanData(const nlohmann::json& node)
    : MaxHp(FieldReader::Int(node, "max_hp")),
      Damage(FieldReader::Int(node, "damage")),
      AttackInterval(FieldReader::Float(node, "attack_interval")),
      MoveSpeed(FieldReader::Float(node, "move_speed")) {}

std::shared_ptr<HumanData> HumanData::DeserializeHumanData(const nlohmann::json& node) {
    // Checked first so that a non-object is reported as such and not as a missing "$type".
    FieldReader::RequireObject(node, "HumanData");
    const std::string type = FieldReader::String(node, "$type");
    if (type == "WorkerData") return std::make_shared<WorkerData>(node);
    if (type == "EnemyData") return std::make_shared<EnemyData>(node);
    // Names are matched exactly, so "workerData" ends up here as well.
    throw DataError("$type: unknown HumanData kind \"" + type + "\"");
}

}  // namespace cfg
