/*
 * Builds an enemy record from JSON: the HumanData part reads the shared statistics first and the
 * enemy type follows, so a fault in the shared fields is the one reported.
 */
#include "game/config/EnemyData.h"

#include "game/config/FieldReader.h"
#include "game/config/RecordText.h"

namespace cfg {

EnemyData::EnemyData(const nlohmann::json& node)
    : HumanData(node), EnemyType(FieldReader::Enum<EnumEnemyType>(node, "enemy_type")) {}

std::string EnemyData::ToString() const {
    return RecordText()
        .Field("maxHp", MaxHp)
        .Field("damage", Damage)
        .Field("attackInterval", AttackInterval)
        .Field("moveSpeed", MoveSpeed)
        .Field("enemyType", EnemyType)
        .Done();
}

}  // namespace cfg
