#pragma once
// Statistics shared by workers and enemies.
#include <cstdint>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace cfg {

class Tables;

class HumanData {
public:
    explicit HumanData(const nlohmann::json& node);
    virtual ~HumanData() = default;

    // The concrete record named by the node's "$type" ("WorkerData" or "EnemyData").
    static std::shared_ptr<HumanData> DeserializeHumanData(const nlohmann::json& node);

    virtual int32_t GetTypeId() const = 0;
    virtual void ResolveRef(const Tables&) {}
    virtual std::string ToString() const = 0;

    int32_t MaxHp;
    int32_t Damage;
    // Present in every record; pacing comes from the characters' own cool-downs.
    float AttackInterval;
    float MoveSpeed;
};

}  // namespace cfg
