/*
 * Picks which group of a scene to load or show, and tells the game when the show ends. Scenes
 * store group codes and look the groups up on each use, so a code without a group is simply passed
 * over. ADTrader asks FetchSuitGroup for a group, binds OnGroupClose to it, shows it and then
 * calls OnShow, which feeds the count that LoadGroup reads.
 */
#include "ads/ADSceneBase.h"

#include "ads/ADGroup.h"
#include "ads/ADUtil.h"
#include "ads/AdMonitor.h"
#include "engine/core/ProcessState.h"

namespace Ad {

void ADSceneBase::BuildScenes(const std::vector<AdSceneInfo>& scenes) {
    ClearAllScenes();
    for (const AdSceneInfo& info : scenes) _dictScene[info.code] = std::make_unique<ADSceneBase>(info);
}

ADSceneBase* ADSceneBase::FetchScene(const std::string& code) {
    auto it = _dictScene.find(code);
    return it == _dictScene.end() ? nullptr : it->second.get();
}

void ADSceneBase::ClearAllScenes() {
    _dictScene.clear();
}

std::string ADSceneBase::LoadGroup() {
    std::string result = AdCheckResult::NO_GROUP;
    for (const AdGroupBrief& brief : _info.groups) {
        ADGroup* group = ADGroup::FetchGroup(brief.group);
        if (!group) continue;
        // With a weight of 3 and a count of 2, this group is loaded and later groups are left
        // alone; at a count of 3 it is still loaded, but the walk goes on to the next group.
        if (brief.policy == static_cast<int>(GROUP_POLICY::DAILY_CNT_LIMIT) &&
            ADUtil::FetchDailyShowCntInScene(code(), brief.group) < brief.weight) {
            return ADUtil::GetSceneCheckResult(group->LoadSingleUnit(), result);
        }
        result = ADUtil::GetSceneCheckResult(group->LoadSingleUnit(), result);
    }
    return result;
}

ADGroup* ADSceneBase::FetchSuitGroup() const {
    for (const AdGroupBrief& brief : _info.groups) {
        ADGroup* group = ADGroup::FetchGroup(brief.group);
        if (group && group->isAvaiable() && !AdMonitor::InGlobalGroupShowCD(group->info().cooldown))
            return group;
    }
    return nullptr;
}

const AdGroupBrief* ADSceneBase::FetchBrief(const std::string& groupCode) const {
    for (const AdGroupBrief& brief : _info.groups)
        if (brief.group == groupCode) return &brief;
    return nullptr;
}

// Only groups with the daily limit policy are counted.
void ADSceneBase::OnShow(const ADGroup& group) {
    const AdGroupBrief* brief = FetchBrief(group.code());
    if (brief && brief->policy == static_cast<int>(GROUP_POLICY::DAILY_CNT_LIMIT))
        ADUtil::ShowOnceInScene4DailySave(code(), group.code());
}

void ADSceneBase::OnGroupClose(bool canVideoReward) {
    if (calleeClose) {
        // Each callback is copied and cleared before it runs, so it serves one show and may itself
        // set up the next one. When both are set, the plain one runs first.
        ADExternalHandleDef::calleeVoid2Void close = calleeClose;
        calleeClose.Clear();
        close();
    }
    if (calleeVideoClose) {
        ADExternalHandleDef::calleeBool2Void close = calleeVideoClose;
        calleeVideoClose.Clear();
        close(canVideoReward);
    }
}

namespace {
// What a fresh process starts with, again after a process reset.
const engine::ResetWithProcess reset(&ADSceneBase::ClearAllScenes);
}  // namespace

}  // namespace Ad
