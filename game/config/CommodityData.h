#pragma once
// One purchasable worker: its price and its icon in the UI packages.
#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "game/config/Enums.h"

namespace cfg {

class Tables;

class CommodityData {
public:
    static constexpr int32_t __ID__ = -2017309609;

    explicit CommodityData(const nlohmann::json& node);

    int32_t GetTypeId() const { return __ID__; }
    void ResolveRef(const Tables&) {}
    std::string ToString() const;

    EnumWorkerType Type;
    int32_t Price;
    std::string IconUrl;
};

}  // namespace cfg
