#pragma once
// One ad scene: an ordered list of groups the game shows ads from at one place in its flow.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ads/ADExternalHandleDef.h"
#include "ads/AdCfg.h"

namespace Ad {

class ADGroup;

class ADSceneBase {
public:
    explicit ADSceneBase(AdSceneInfo info) : _info(std::move(info)) {}

    static void BuildScenes(const std::vector<AdSceneInfo>& scenes);
    static ADSceneBase* FetchScene(const std::string& code);
    static void ClearAllScenes();

    // Loads one unit of each configured group, stopping at a daily-limited group still under its limit;
    // answers the combined check result.
    std::string LoadGroup();
    // The first configured group that is available and not in its cool-down, or null.
    ADGroup* FetchSuitGroup() const;
    void OnShow(const ADGroup& group);
    void OnGroupClose(bool canVideoReward);
    const AdGroupBrief* FetchBrief(const std::string& groupCode) const;

    const AdSceneInfo& info() const { return _info; }
    const std::string& code() const { return _info.code; }

    // Run once when the scene's show ends.
    ADExternalHandleDef::calleeVoid2Void calleeClose;
    ADExternalHandleDef::calleeBool2Void calleeVideoClose;

private:
    AdSceneInfo _info;

    static inline std::map<std::string, std::unique_ptr<ADSceneBase>> _dictScene;
};

}  // namespace Ad
