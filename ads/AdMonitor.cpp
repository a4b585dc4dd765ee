/*
 * Keeps the times and counts by which ads are spaced out, in seconds on ADUtil's clock. Group
 * cooldowns are stored by interval length and not by group, so groups with the same interval share
 * one cooldown. Unit events feed separate counters for interstitials and videos.
 */
#include "ads/AdMonitor.h"

#include "ads/ADUtil.h"
#include "engine/core/ProcessState.h"

namespace Ad {

namespace {
float Now() {
    return ADUtil::realtimeSinceStartup;
}
bool IsInterstitial(AD_TYPE t) {
    return t == AD_TYPE::INTERSTITIAL || t == AD_TYPE::NATIVE_INTERSTITIAL;
}
}  // namespace

// Stores the interval itself as the last show time: for 30, InGlobalGroupShowCD then stays true
// until second 60.
void AdMonitor::OnGroupInit(int itvSec) {
    if (itvSec >= 1) _dictGlobalGroupLastShowSec[itvSec] = static_cast<float>(itvSec);
}

void AdMonitor::OnGroupShow(int itvSec) {
    if (itvSec >= 1) _dictGlobalGroupLastShowSec[itvSec] = Now();
}

// Overwrites the time from OnGroupShow, so the cooldown runs from the close and not from the
// opening.
void AdMonitor::OnGroupClose(int itvSec) {
    if (itvSec >= 1) _dictGlobalGroupLastShowSec[itvSec] = Now();
}

// An interval below 1 means no cooldown. After a show at 100 with interval 30 this is true until
// 130 and false from 130 on. With nothing recorded, start-up counts as the last show, so it is
// true for the first 30 seconds.
bool AdMonitor::InGlobalGroupShowCD(int itvSec) {
    if (itvSec < 1) return false;
    auto it = _dictGlobalGroupLastShowSec.find(itvSec);
    if (it == _dictGlobalGroupLastShowSec.end()) return Now() < static_cast<float>(itvSec);
    return Now() - it->second < static_cast<float>(itvSec);
}

void AdMonitor::SetGlobalGroupShowSec(float startupTimeInSec) {
    // Exactly -1 stands for the current time. Intervals with no record yet are not added by the
    // loop below.
    const float t = startupTimeInSec == -1 ? Now() : startupTimeInSec;
    for (auto& [itv, sec] : _dictGlobalGroupLastShowSec)
        if (itv > 0) sec = t;
}

void AdMonitor::OnUnitShow(AD_TYPE type) {
    if (IsInterstitial(type)) {
        ++InterstitialShowingCnt;
        ++_totalCntInterstitial;
        LastItstOpenSec = Now();
    } else if (type == AD_TYPE::VIDEO) {
        ++VideoShowingCnt;
        ++_totalCntVideo;
        LastVideoOpenSec = Now();
    } else if (type == AD_TYPE::NATIVE) {
        ++_totalCntNative;
    }
}

// Must be paired with an earlier OnUnitShow of the same kind, or the showing count drops below
// zero. `canRwd` matters for videos alone.
void AdMonitor::OnUnitClose(AD_TYPE type, bool canRwd) {
    if (type == AD_TYPE::VIDEO) {
        --VideoShowingCnt;
        LastVideoCloseSec = Now();
        if (canRwd) ++VideoRwdCnt;
    } else if (IsInterstitial(type)) {
        --InterstitialShowingCnt;
        LastItstCloseSec = Now();
    }
}

void AdMonitor::Reset() {
    _totalCntVideo = _totalCntInterstitial = _totalCntNative = 0;
    VideoShowingCnt = InterstitialShowingCnt = 0;
    LastVideoOpenSec = LastVideoCloseSec = LastItstOpenSec = LastItstCloseSec = 0;
    VideoRwdCnt = 0;
    _dictGlobalGroupLastShowSec.clear();
}

namespace {
// What a fresh process starts with, again after a process reset.
const engine::ResetWithProcess reset(&AdMonitor::Reset);
}  // namespace

}  // namespace Ad
