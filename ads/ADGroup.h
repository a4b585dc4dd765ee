#pragma once
// An ordered list of units with fail-over: a group loads one unit at a time and moves to the next unit
// when one fails. Groups are built from the configuration and registered by code.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ads/ADExternalHandleDef.h"
#include "ads/AdCfg.h"

namespace Ad {

class ADUnitBase;

class ADGroup {
public:
    ADGroup() = default;
    ADGroup(const ADGroup&) = delete;
    ADGroup& operator=(const ADGroup&) = delete;
    // Detaches from its units, which may outlive it.
    virtual ~ADGroup();

    // Replaces every group; units must be built first.
    static void BuildGroups(const std::vector<AdGroupRawData>& groups);
    static ADGroup* FetchGroup(const std::string& code);
    static void ClearGroups();

    bool isAvaiable() const;
    // "exist" when a unit is ready or on its way, "add" when a load was requested, "cd" when every
    // unit that could load is in its error cool-down or over its load time.
    std::string LoadSingleUnit();
    // True when no unit is ready, loading in time or showing.
    bool CheckGroup4Load();
    void Show(const std::string& sceneName);
    ADUnitBase* FetchAvaiableNativeUnit() const;
    virtual void OnUnitFail(ADUnitBase* unit);
    void OnUnitClose(ADUnitBase* unit);

    const AdGroupRawData& info() const { return _info; }
    const std::string& code() const { return _info.code; }
    const std::vector<std::shared_ptr<ADUnitBase>>& units() const { return _lstUnits; }

    // Set by a scene for one show; told whether a video reward was earned.
    ADExternalHandleDef::calleeBool2Void calleeClose;
    ADExternalHandleDef::calleeStr2Void calleeFailed;

private:
    void Attach(const AdGroupRawData& info);
    bool IsSubscribed(const ADUnitBase& unit) const;

    AdGroupRawData _info;
    std::vector<std::shared_ptr<ADUnitBase>> _lstUnits;

    static inline std::map<std::string, std::unique_ptr<ADGroup>> _dictGroup;
};

}  // namespace Ad
