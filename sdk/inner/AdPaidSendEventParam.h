#pragma once
// A revenue milestone: the social-log event "fb_" + eventName once the ad revenue since install
// passes checkPaid (US dollars), within limitSec of the install (0: any time).
#include <cstdint>
#include <string>

namespace ThirdInnerSdk {

struct AdPaidSendEventParam {
    float checkPaid = 0;
    uint32_t limitSec = 0;
    std::string eventName;
};

}  // namespace ThirdInnerSdk
