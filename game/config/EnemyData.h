#pragma once
// Enemy statistics, found by their enemy type.
#include "game/config/Enums.h"
#include "game/config/HumanData.h"

namespace cfg {

class EnemyData : public HumanData {
public:
    static constexpr int32_t __ID__ = 953306930;

    explicit EnemyData(const nlohmann::json& node);

    int32_t GetTypeId() const override { return __ID__; }
    std::string ToString() const override;

    EnumEnemyType EnemyType;
};

}  // namespace cfg
