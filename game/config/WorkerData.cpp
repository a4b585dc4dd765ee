/*
 * Adds the worker type to what the HumanData base reads from the same JSON object, and writes base
 * and own values together as log text.
 */
#include "game/config/WorkerData.h"

#include "game/config/FieldReader.h"
#include "game/config/RecordText.h"

namespace cfg {

WorkerData::WorkerData(const nlohmann::json& node)
    : HumanData(node), WorkerType(FieldReader::Enum<EnumWorkerType>(node, "worker_type")) {}

std::string WorkerData::ToString() const {
    return RecordText()
        .Field("maxHp", MaxHp)
        .Field("damage", Damage)
        .Field("attackInterval", AttackInterval)
        .Field("moveSpeed", MoveSpeed)
        .Field("workerType", WorkerType)
        .Done();
}

}  // namespace cfg
