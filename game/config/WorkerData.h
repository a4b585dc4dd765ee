#pragma once
// Worker statistics of one worker type; a level lists one per type, in type order.
#include "game/config/Enums.h"
#include "game/config/HumanData.h"

namespace cfg {

class WorkerData : public HumanData {
public:
    static constexpr int32_t __ID__ = 1608688744;

    explicit WorkerData(const nlohmann::json& node);

    int32_t GetTypeId() const override { return __ID__; }
    std::string ToString() const override;

    EnumWorkerType WorkerType;
};

}  // namespace cfg
