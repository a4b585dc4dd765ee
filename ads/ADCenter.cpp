/*
 * Keeps two process-wide maps: the configured units by code, and for each unit the groups that
 * want its callbacks. A deployment refills the first and empties the second. Groups then add
 * themselves before they request or show a unit and remove themselves when it fails or closes;
 * ADGroup ignores a unit's callback when its subscription is not found here.
 */
#include "ads/ADCenter.h"

#include <algorithm>

#include "engine/core/ProcessState.h"

namespace Ad {

// Old subscriptions go too. When two units share a code, the later one wins.
void ADCenter::DeployAd(const AdCfg& cfg) {
    Clear();
    for (const AdUnitRawData& unit : cfg.units) _dictUnitInfo[unit.code] = unit;
}

void ADCenter::Subscribe(const std::string& groupName, const std::string& unitName) {
    std::vector<std::string>& groups = _dictUnitSubscribe[unitName];
    if (std::find(groups.begin(), groups.end(), groupName) == groups.end()) groups.push_back(groupName);
}

bool ADCenter::UnSubscribe(const std::string& groupName, const std::string& unitName) {
    auto it = _dictUnitSubscribe.find(unitName);
    if (it == _dictUnitSubscribe.end()) return false;
    auto g = std::find(it->second.begin(), it->second.end(), groupName);
    if (g == it->second.end()) return false;
    it->second.erase(g);
    // Empty lists are not kept, so a unit has an entry only while some group subscribes to it.
    if (it->second.empty()) _dictUnitSubscribe.erase(it);
    return true;
}

bool ADCenter::HasSubscribe(const std::string& groupName, const std::string& unitName) {
    auto it = _dictUnitSubscribe.find(unitName);
    return it != _dictUnitSubscribe.end() &&
           std::find(it->second.begin(), it->second.end(), groupName) != it->second.end();
}

int ADCenter::SortReq(const std::string& key1, const std::string& key2) {
    const AdUnitRawData* a = FetchUnitInfo(key1);
    const AdUnitRawData* b = FetchUnitInfo(key2);
    const int w1 = a ? a->weight : 0;
    const int w2 = b ? b->weight : 0;
    return w1 > w2 ? -1 : 1;
}

// The pointer aims into the map, so it must not be kept across DeployAd or Clear.
const AdUnitRawData* ADCenter::FetchUnitInfo(const std::string& unitName) {
    auto it = _dictUnitInfo.find(unitName);
    return it == _dictUnitInfo.end() ? nullptr : &it->second;
}

void ADCenter::Clear() {
    _dictUnitSubscribe.clear();
    _dictUnitInfo.clear();
}

namespace {
// What a fresh process starts with, again after a process reset.
const engine::ResetWithProcess reset(&ADCenter::Clear);
}  // namespace

}  // namespace Ad
