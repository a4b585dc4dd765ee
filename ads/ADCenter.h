#pragma once
// Which groups wait on which unit, and the configured units by code.
#include <map>
#include <string>
#include <vector>

#include "ads/AdCfg.h"

namespace Ad {

class ADCenter {
public:
    static void DeployAd(const AdCfg& cfg);
    static void Subscribe(const std::string& groupName, const std::string& unitName);
    static bool UnSubscribe(const std::string& groupName, const std::string& unitName);
    // Every group's subscription to the unit.
    static void UnSubscribeUnit(const std::string& unitName) { _dictUnitSubscribe.erase(unitName); }
    static bool HasSubscribe(const std::string& groupName, const std::string& unitName);
    // -1 when key1's unit has the higher configured weight, else 1.
    static int SortReq(const std::string& key1, const std::string& key2);
    static const AdUnitRawData* FetchUnitInfo(const std::string& unitName);
    static void Clear();

private:
    static inline std::map<std::string, std::vector<std::string>> _dictUnitSubscribe;
    static inline std::map<std::string, AdUnitRawData> _dictUnitInfo;
};

}  // namespace Ad
