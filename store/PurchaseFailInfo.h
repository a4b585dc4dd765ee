#pragma once
// A failed purchase with the store's fail code.
#include <cstdint>
#include <string>

namespace ThirdSdk {

struct PurchaseFailInfo {
    PurchaseFailInfo() = default;
    PurchaseFailInfo(std::string id, int32_t type) : productId(std::move(id)), failType(type) {}

    std::string productId;
    int32_t failType = 0;
};

}  // namespace ThirdSdk
