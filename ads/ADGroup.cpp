/*
 * Loads and shows one unit at a time from an ordered list, with fail-over to later units. Attach
 * hooks the group to its units' fail and close callbacks, and those callbacks act only while
 * ADCenter holds the group's subscription to the unit. So each path that requests, shows or waits
 * on a unit subscribes first, and the callbacks unsubscribe. Several groups may share a unit, and
 * the unit's last shown group tells them whose show has ended.
 */
#include "ads/ADGroup.h"

#include "ads/ADCenter.h"
#include "ads/ADUnitBase.h"
#include "ads/ADUtil.h"
#include "ads/AdMonitor.h"
#include "ads/BannerGroup.h"
#include "ads/INativeUnit.h"
#include "engine/core/ProcessState.h"

namespace Ad {

// The units are shared and may live on, so the bindings to this object must go; each names the
// same object and method as in Attach.
ADGroup::~ADGroup() {
    for (auto& unit : _lstUnits) {
        unit->calleeFail -= ADExternalHandleDef::calleeUnitBack(this, &ADGroup::OnUnitFail);
        unit->calleeClose -= ADExternalHandleDef::calleeUnitBack(this, &ADGroup::OnUnitClose);
    }
}

void ADGroup::BuildGroups(const std::vector<AdGroupRawData>& groups) {
    ClearGroups();
    for (const AdGroupRawData& raw : groups) {
        std::unique_ptr<ADGroup> group =
            ADUtil::ContainBanner(raw) ? std::make_unique<BannerGroup>() : std::make_unique<ADGroup>();
        // Attached before it is registered, so FetchGroup never returns a group without its units.
        group->Attach(raw);
        AdMonitor::OnGroupInit(raw.cooldown);
        _dictGroup[raw.code] = std::move(group);
    }
}

void ADGroup::Attach(const AdGroupRawData& info) {
    _info = info;
    for (const AdUnitBrief& brief : info.units) {
        ADUnitBase* unit = ADUnitBase::FetchUnit(brief.unit);
        // A unit the configuration names but BuildUnits did not make is skipped; the others keep
        // their configured order, which is the order of preference.
        if (!unit) continue;
        _lstUnits.push_back(unit->shared_from_this());
        unit->calleeFail += ADExternalHandleDef::calleeUnitBack(this, &ADGroup::OnUnitFail);
        unit->calleeClose += ADExternalHandleDef::calleeUnitBack(this, &ADGroup::OnUnitClose);
    }
}

ADGroup* ADGroup::FetchGroup(const std::string& code) {
    auto it = _dictGroup.find(code);
    return it == _dictGroup.end() ? nullptr : it->second.get();
}

void ADGroup::ClearGroups() {
    _dictGroup.clear();
}

bool ADGroup::isAvaiable() const {
    for (const auto& unit : _lstUnits)
        if (unit->isAvaiable()) return true;
    return false;
}

bool ADGroup::IsSubscribed(const ADUnitBase& unit) const {
    return ADCenter::HasSubscribe(code(), unit.code());
}

// Requests the first unit that may load. With A in its error cool-down and B idle, A sets "cd",
// then B is requested and "add" is returned. An empty list, or one whose units are all occupied,
// leaves "exist".
std::string ADGroup::LoadSingleUnit() {
    std::string result = AdCheckResult::EXIST;
    if (!CheckGroup4Load()) return result;
    for (const auto& unit : _lstUnits) {
        if (unit->occupied()) continue;
        if (unit->onReqCD() || unit->isLoadOvertime()) {
            result = AdCheckResult::CD;
            continue;
        }
        // Subscribed before the request, since OnUnitFail ignores a unit this group does not wait
        // on.
        ADCenter::Subscribe(code(), unit->code());
        unit->Request(false, -1);
        return AdCheckResult::ADD;
    }
    return result;
}

bool ADGroup::CheckGroup4Load() {
    for (const auto& unit : _lstUnits) {
        // A unit still queued in the request centre has no start time yet, so it is not overtime
        // and counts as loading in time.
        const bool loadingInTime = !unit->occupied() && unit->isLoading() && !unit->isLoadOvertime();
        if (unit->isAvaiable() || loadingInTime || unit->showing()) {
            // More than a check: the group joins a load or show that another group may have
            // started, so that it hears of its end too.
            ADCenter::Subscribe(code(), unit->code());
            return false;
        }
    }
    return true;
}

void ADGroup::Show(const std::string& sceneName) {
    for (const auto& unit : _lstUnits) {
        if (!unit->isAvaiable()) continue;
        ADCenter::Subscribe(code(), unit->code());
        unit->GroupShow(code(), sceneName);
        if (_info.cooldown >= 1) AdMonitor::OnGroupShow(_info.cooldown);
        return;
    }
}

ADUnitBase* ADGroup::FetchAvaiableNativeUnit() const {
    // Only the first available unit counts: if it is not native the answer is null, even when a
    // native one is ready further down.
    for (const auto& unit : _lstUnits)
        if (unit->isAvaiable()) return dynamic_cast<INativeUnit*>(unit.get()) ? unit.get() : nullptr;
    return nullptr;
}

void ADGroup::OnUnitFail(ADUnitBase* unit) {
    if (!IsSubscribed(*unit)) return;
    ADCenter::UnSubscribe(code(), unit->code());
    size_t i = 0;
    while (i < _lstUnits.size() && _lstUnits[i].get() != unit) ++i;
    // Fail-over goes forward only, starting after the failed unit. For A, B, C with B failed, only
    // C is tried; A is not requested again.
    for (++i; i < _lstUnits.size(); ++i) {
        ADUnitBase& next = *_lstUnits[i];
        if (next.isAvaiable() || next.isLoading() || next.showing()) return;
        if (next.onReqCD()) continue;
        ADCenter::Subscribe(code(), next.code());
        next.Request(false, -1);
        return;
    }
    if (!isAvaiable() && calleeFailed) calleeFailed(code());
}

void ADGroup::OnUnitClose(ADUnitBase* unit) {
    if (!IsSubscribed(*unit)) return;
    ADCenter::UnSubscribe(code(), unit->code());
    // Another group showed this unit. This group was only waiting on it, so it merely looks for a
    // replacement when nothing else is ready.
    if (unit->lastGroupShown() != code()) {
        if (!isAvaiable()) LoadSingleUnit();
        return;
    }
    AdMonitor::OnGroupClose(_info.cooldown);
    ADExternalHandleDef::calleeBool2Void close = calleeClose;
    // Cleared before the call, so that a handler which starts a new show can set its own callback
    // without losing it here.
    calleeClose.Clear();
    if (close) close(unit->canVideoReward());
}

namespace {
// What a fresh process starts with, again after a process reset.
const engine::ResetWithProcess reset(&ADGroup::ClearGroups);
}  // namespace

}  // namespace Ad
