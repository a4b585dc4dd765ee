#pragma once
// A finished purchase: the payload of TET_IAP_PURCHASE.
#include <string>

namespace ThirdSdk {

struct PurchaseData {
    std::string productId;
    std::string orderId;
    bool isAppleRestore = false;  // came from a restore on the Apple store
};

}  // namespace ThirdSdk
