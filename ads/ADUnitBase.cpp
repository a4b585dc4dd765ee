/*
 * Runs the load and show states of one ad unit and reports each step to the event collector and
 * its listeners. Request sets LOADING and queues the unit; when its turn comes LoadAd stamps the
 * start time, and OnLoaded or OnError settles the load. Show and OnImpression lead on from LOADED,
 * and EndShow closes. Reports that do not fit the current state are mostly ignored, so late or
 * repeated network callbacks do no second transition. Listeners are reached through
 * ADUtil::RunOnMain with a weak reference, and times of -1 mean "not set".
 */
#include "ads/ADUnitBase.h"

#include "ads/ADUtil.h"
#include "ads/AdMonitor.h"
#include "ads/AdReqCenter.h"
#include "engine/core/ProcessState.h"

namespace Ad {

namespace {
float Now() {
    return ADUtil::realtimeSinceStartup;
}
}  // namespace

void ADUnitBase::Dispose() {
    // The mark is cleared, so a disposed unit that stays registered can be requested again.
    _abandoned = false;
    DisposeRawUnit();
}

void ADUnitBase::Request(bool isBackUp, int gameName) {
    // A second request while loading would take a second slot in the request centre for one load.
    if (DetectRequestConflict()) return;
    OnRequest(isBackUp, gameName);
    AdReqCenter::inst().LoadAd(_code);
}

void ADUnitBase::OnRequest(bool, int gameName) {
    _gameName = gameName;
    // Remembered so that RestoreState can take the request back.
    _preState = _curState;
    _curState = AD_UNIT_STATE::LOADING;
}

void ADUnitBase::LoadAd() {
    // Between Request and this call the start time stays -1, which marks a load that is queued but
    // not running.
    _reqStartTime = Now();
    Collect(AD_UNIT_EVT::REQUEST, "", -1, -1, 0, false, 0);
}

void ADUnitBase::RebuildRawUnit() {
    _curState = AD_UNIT_STATE::INIT;
    _preState = AD_UNIT_STATE::INIT;
}

void ADUnitBase::DisposeRawUnit() {
    // A load dropped half-way reports back, so that its slot in the request centre is freed.
    const bool loadRunning = isLoading() && _reqStartTime != -1;
    // loadRunning has to be worked out before these two lines, as they overwrite both values it
    // reads. A load that was only queued sends no feedback.
    _curState = AD_UNIT_STATE::CLOSED;
    _reqStartTime = -1;
    if (loadRunning) OnLoadFeedback();
}

void ADUnitBase::Show() {
    // Only a loaded unit moves on; in other states the call changes nothing.
    if (_curState != AD_UNIT_STATE::LOADED) return;
    _curState = AD_UNIT_STATE::SHOWUP;
    // A reward from an earlier show must not count for this one.
    _canBeRewared = false;
    AdMonitor::OnUnitShow(_type);
}

void ADUnitBase::GroupShow(const std::string& group, const std::string& sceneName) {
    // Set before Show, because the impression event and the groups' close handling read them.
    _lastGroupShown = group;
    _lastSceneShown = sceneName;
    Show();
}

void ADUnitBase::InitUint(const AdUnitRawData& raw) {
    _ch = raw.adChannel;
    // NONE has no entry to look up and gives an empty channel name.
    _strCh = _ch == AD_CHANNEL::NONE ? "" : AD_CHANNEL_NAME[static_cast<size_t>(_ch)];
    _type = raw.adType;
    _key = raw.unit;
    _code = raw.code;
    _reqItvSec = raw.reqcd;
    _curState = AD_UNIT_STATE::INIT;
    _preState = AD_UNIT_STATE::INIT;
}

// Handles both failed loads and failed shows. An empty reason still changes the state and starts
// the cool-down, but sends no error event.
void ADUnitBase::OnError(const std::string& reason) {
    if (showing()) {
        // A show that fails ends like a close without reward, so the scene's callbacks run and the
        // monitor's open count goes down; the error cool-down still applies.
        devLastError = reason;
        _lastErrorTime = Now();
        if (!reason.empty()) Collect(AD_UNIT_EVT::ERROR, reason, -1, -1, 0, false, 0);
        _canBeRewared = false;
        EndShow(false);
        return;
    }
    if (_curState != AD_UNIT_STATE::LOADING) return;  // a late report of a load that already settled
    _preState = _curState;
    _curState = AD_UNIT_STATE::ERROR;
    devLastError = reason;
    _lastErrorTime = Now();
    _reqStartTime = -1;
    OnLoadFeedback();
    if (!reason.empty()) Collect(AD_UNIT_EVT::ERROR, reason, -1, -1, 0, false, 0);
    // The state is already ERROR, so Dispose does not see a running load and the feedback is not
    // sent twice.
    if (_abandoned) Dispose();
    PostBack(calleeFail);
}

void ADUnitBase::OnLoaded() {
    if (_curState != AD_UNIT_STATE::LOADING) return;
    _curState = AD_UNIT_STATE::LOADED;
    OnLoadFeedback();
    _lastLoadedTime = Now();
    if (_reqStartTime != -1) {
        // A load started at 12.0 and finished at 14.5 gives 2.5.
        devLoadSec = Now() - _reqStartTime;
        Collect(AD_UNIT_EVT::LOADED, "", -1, devLoadSec, 0, false, 0);
    }
    _reqStartTime = -1;
    if (_abandoned) Dispose();
}

void ADUnitBase::OnImpression() {
    // Lets one impression through per show, since the state leaves SHOWUP on the next line.
    if (_curState != AD_UNIT_STATE::SHOWUP) return;
    _curState = AD_UNIT_STATE::IMPRESSION;
    const double sinceLoad = _lastLoadedTime < 0 ? -1 : Now() - _lastLoadedTime;
    Collect(AD_UNIT_EVT::SHOWED, "", ADUtil::LastGameName(), sinceLoad, 0, true, 0);
}

void ADUnitBase::OnClick() {
    Collect(AD_UNIT_EVT::CLICK, "", ADUtil::LastGameName(), -1, 0, false, 0);
}

// Only noted here; groups read it through canVideoReward when the show ends.
void ADUnitBase::OnVideoReward() {
    _canBeRewared = true;
}

void ADUnitBase::OnPaid(int paidType, int64_t paidValue) {
    // The value arrives in millionths: 2500000 is reported as 2.5.
    Collect(AD_UNIT_EVT::PAID, "", ADUtil::LastGameName(), -1, static_cast<double>(paidValue) / 1000000.0,
            true, paidType);
}

void ADUnitBase::OnClose(bool sendEvent) {
    // EndShow leaves the showing states, so a second close, or one after a failed show, does
    // nothing.
    if (!showing()) return;
    EndShow(sendEvent);
}

void ADUnitBase::EndShow(bool sendEvent) {
    _curState = AD_UNIT_STATE::CLOSED;
    AdMonitor::OnUnitClose(_type, _canBeRewared);
    if (sendEvent) Collect(AD_UNIT_EVT::CLOSE, "", ADUtil::LastGameName(), -1, 0, false, 0);
    if (!calleeClose) return;
    std::weak_ptr<ADUnitBase> self = weak_from_this();
    ADUtil::RunOnMain([self, callee = calleeClose] {
        auto unit = self.lock();
        if (!unit) return;
        // The groups read the reward flag and the last shown group during this call, so both are
        // reset only afterwards.
        callee(unit.get());
        unit->_canBeRewared = false;
        unit->_lastGroupShown.clear();
        unit->_lastSceneShown.clear();
        if (unit->_abandoned) unit->Dispose();
    });
}

void ADUnitBase::OnLoadFeedback() {
    PostBack(calleeLoadFeedback);
}

// While a load or show is running only the mark is set; OnLoaded, OnError or the posted end of the
// show then disposes the unit.
void ADUnitBase::DetectAbandoned() {
    _abandoned = true;
    if (!isLoading() && !showing()) Dispose();
}

bool ADUnitBase::DetectRequestConflict() {
    if (!isLoading()) return false;
    Collect(AD_UNIT_EVT::ERROR, "Request On Loading", -1, -1, 0, false, 0);
    return true;
}

void ADUnitBase::RestoreState() {
    _curState = _preState;
}

bool ADUnitBase::onReqCD() const {
    // With a cool-down of 30 and an error at 100, the unit is blocked at 120 (20 < 30) and free
    // again at 130.
    return _lastErrorTime != -1 && Now() - _lastErrorTime < _reqItvSec;
}

bool ADUnitBase::isLoadOvertime() const {
    return _curState == AD_UNIT_STATE::LOADING && _reqStartTime > 0 &&
           ADUtil::IsUnitLoadOvertime(_reqStartTime);
}

void ADUnitBase::Collect(const char* evt, const std::string& reason, int64_t game, double loadSec,
                         double paidValue, bool withShow, int paidType) const {
    // Without withShow the scene and group are sent empty and the ad type as -1, as for load
    // events, which belong to no show.
    ADUtil::CollectAD(evt, _strCh, _key, reason, game, 0, 0, loadSec, paidValue,
                      withShow ? _lastSceneShown : "", withShow ? _lastGroupShown : "",
                      withShow ? static_cast<int>(_type) : -1, paidType);
}

void ADUnitBase::PostBack(const ADExternalHandleDef::calleeUnitBack& callee) {
    if (!callee) return;
    std::weak_ptr<ADUnitBase> self = weak_from_this();
    ADUtil::RunOnMain([self, callee] {
        if (auto unit = self.lock()) callee(unit.get());
    });
}

void ADUnitBase::BuildUnits(const std::vector<AdUnitRawData>& units) {
    ClearUnits();
    for (const AdUnitRawData& raw : units) {
        std::shared_ptr<ADUnitBase> unit = ADUtil::GenUnit(raw);
        // A unit for which the factory returns null is left out, and groups that name it skip it.
        if (!unit) continue;
        unit->InitUint(raw);
        _dictUnit[raw.code] = std::move(unit);
    }
}

ADUnitBase* ADUnitBase::FetchUnit(const std::string& code) {
    auto it = _dictUnit.find(code);
    return it == _dictUnit.end() ? nullptr : it->second.get();
}

void ADUnitBase::ClearUnits() {
    // Groups share ownership of the units, so emptying the map alone might not release them;
    // Dispose is called on each first.
    for (auto& [code, unit] : _dictUnit) unit->Dispose();
    _dictUnit.clear();
}

namespace {
// What a fresh process starts with, again after a process reset.
const engine::ResetWithProcess reset(&ADUnitBase::ClearUnits);
}  // namespace

}  // namespace Ad
