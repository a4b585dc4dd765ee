#pragma once
// Per-level optimisation events: the key "<type>_<level>," looked up in one table per log (all empty in
// this product); each hit is collected through AnalysticsUtil.
#include <map>
#include <string>

namespace ThirdSdk {

class AdOptimizeCollector {
public:
    static inline std::map<std::string, std::string> FACEBOOK_EVT;
    static inline std::map<std::string, std::string> SIGNULAR_EVT;
    static inline std::map<std::string, std::string> FIREBASE_EVT;

    static void OnGameEnd(int lv, int type);
};

}  // namespace ThirdSdk
