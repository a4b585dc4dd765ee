#include "ads/AdReqCenter.h"

#include <algorithm>

#include "ads/ADCenter.h"
#include "ads/ADUnitBase.h"
#include "ads/ADUtil.h"

namespace Ad {

namespace {
float Now() {
    return ADUtil::realtimeSinceStartup;
}

// A unit taken out of the queue goes back to the state it had before its request, so that its groups
// do not wait for a load that never starts.
void Unqueue(ADUnitBase& unit) {
    if (unit.isLoading()) unit.RestoreState();
}

template <class Pred>
void DropPending(std::vector<std::string>& pending, Pred drop) {
    pending.erase(std::remove_if(pending.begin(), pending.end(),
                                 [&](const std::string& code) {
                                     ADUnitBase* unit = ADUnitBase::FetchUnit(code);
                                     if (!unit) return true;
                                     if (!drop(*unit)) return false;
                                     Unqueue(*unit);
                                     return true;
                                 }),
                  pending.end());
}
}  // namespace

void AdReqCenter::LoadAd(const std::string& unitCode) {
    if (std::find(_lstPendingUnitCode.begin(), _lstPendingUnitCode.end(), unitCode) !=
        _lstPendingUnitCode.end())
        return;
    _lstPendingUnitCode.push_back(unitCode);
    std::stable_sort(_lstPendingUnitCode.begin(), _lstPendingUnitCode.end(),
                     [](const std::string& a, const std::string& b) { return ADCenter::SortReq(a, b) < 0; });
    Process();
}

void AdReqCenter::Process() {
    if (_lstPendingUnitCode.empty()) return;
    if (_maxCnt <= _curLoadingCnt && Now() - _lastReqTimeMark > ADUtil::unitLoadOvertimeSec()) ++_maxCnt;
    if (_curLoadingCnt > _maxCnt) return;
    // Codes whose unit has gone (a re-deployment) or no longer waits to load (released meanwhile) are
    // dropped on the way: a load they started would never report back and would hold its slot.
    while (!_lstPendingUnitCode.empty()) {
        const std::string code = _lstPendingUnitCode.front();
        _lstPendingUnitCode.erase(_lstPendingUnitCode.begin());
        ADUnitBase* unit = ADUnitBase::FetchUnit(code);
        if (!unit || !unit->isLoading()) continue;
        unit->calleeLoadFeedback = ADExternalHandleDef::calleeUnitBack(this, &AdReqCenter::OnUnitFeedback);
        ++_curLoadingCnt;
        _lastReqTimeMark = Now();
        unit->LoadAd();
        return;
    }
}

void AdReqCenter::OnTicker() {
    if (Now() - _lastProcessCheckTime <= ADUtil::unitLoadOvertimeSec()) return;
    _lastProcessCheckTime = Now();
    Process();
}

void AdReqCenter::OnUnitFeedback(ADUnitBase*) {
    if (_curLoadingCnt > 0) --_curLoadingCnt;
    if (_maxCnt > STD_MAX_CNT) --_maxCnt;
    Process();
}

bool AdReqCenter::CancelAdInPending(const std::string& unitCode) {
    auto it = std::find(_lstPendingUnitCode.begin(), _lstPendingUnitCode.end(), unitCode);
    if (it == _lstPendingUnitCode.end()) return false;
    _lstPendingUnitCode.erase(it);
    if (ADUnitBase* unit = ADUnitBase::FetchUnit(unitCode)) Unqueue(*unit);
    return true;
}

void AdReqCenter::RemovePending4Purchase() {
    DropPending(_lstPendingUnitCode, [](const ADUnitBase& u) { return u.adType() != AD_TYPE::VIDEO; });
}

void AdReqCenter::RemovePendingBanner() {
    DropPending(_lstPendingUnitCode, [](const ADUnitBase& u) { return u.adType() == AD_TYPE::BANNER; });
}

}  // namespace Ad
