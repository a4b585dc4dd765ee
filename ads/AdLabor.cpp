/*
 * Applies the game's rules on top of ADTrader, which does the loading and showing. OnAdSDKReady
 * opens the gate, hasInit, that most entry points test, and from then on game events lead to a
 * load or a show. Video closes leave a time stamp on ADUtil's clock, which ItstJoinGame reads to
 * keep an interstitial from following too soon.
 */
#include "ads/AdLabor.h"

#include "ads/ADTrader.h"
#include "ads/ADUtil.h"
#include "ads/AdAgent.h"
#include "ads/AdSceneName.h"
#include "engine/core/ProcessState.h"
#include "foundation/core/MsgType.h"

namespace Ad {

void AdLabor::OnAdSDKReady() {
    // Set first, because both calls below test it and would otherwise do nothing.
    hasInit = true;
    CheckShowBanner();
    OnTickerCheck();
}

void AdLabor::OnTickerCheck() {
    if (hasInit && !ADTrader::IsAvaiable(AdSceneName::SCN_INSERT_GAME_START))
        ADTrader::Load(AdSceneName::SCN_INSERT_GAME_START);
}

void AdLabor::CheckShowBanner() {
    // The placeholder exists only when the build enables banners. The hook is read when the step runs:
    // the placeholder may be gone by then.
    if (hasInit && calleeHolderShow)
        ADUtil::RunOnMain([] {
            if (calleeHolderShow) calleeHolderShow();
        });
}

void AdLabor::GameStartCheck(int name) {
    // Without an agent the game's number is dropped.
    if (AdAgent* agent = AdAgent::inst()) agent->lastJoinGame = name;
}

// Does not test hasInit, unlike the other loads here.
void AdLabor::OnAppStartCheck() {
    ADTrader::Load(AdSceneName::SCN_INSERT_GAME_START);
}

void AdLabor::ItstJoinGame() {
    if (!hasInit) return;
    // Zero means no video has closed yet. After a close at 100 the quiet time lasts until 160: a
    // join at 159 neither shows nor loads, one at 160 goes on.
    if (_lastVideoClose > 0 && ADUtil::realtimeSinceStartup - _lastVideoClose < VIDEO_QUIET_SEC) return;
    if (ADTrader::IsAvaiable(AdSceneName::SCN_INSERT_GAME_START)) {
        // The callback passed along loads the next interstitial, to replace the one being shown.
        ADTrader::Show(AdSceneName::SCN_INSERT_GAME_START, ADExternalHandleDef::calleeVoid2Void([] {
                           ADTrader::Load(AdSceneName::SCN_INSERT_GAME_START);
                       }));
    } else {
        ADTrader::Load(AdSceneName::SCN_INSERT_GAME_START);
    }
}

void AdLabor::CheckHitVideo() {
    if (hasInit) ADTrader::Load(AdSceneName::SCN_VIDEO_HINT);
}

void AdLabor::OnVideoStateChange(bool avaiable) {
    // Tested first because the event may have no listener.
    if (foundation::MsgType::AD_VIDEO_STATE_CHANGE) foundation::MsgType::AD_VIDEO_STATE_CHANGE(avaiable);
}

void AdLabor::OnVideoClose() {
    _lastVideoClose = ADUtil::realtimeSinceStartup;
}

void AdLabor::Reset() {
    hasInit = false;
    calleeHolderShow = {};
    calleeHolderHide = {};
    _gameOpBack = false;
    _lastVideoClose = 0;
}

namespace {
// What a fresh process starts with, again after a process reset.
const engine::ResetWithProcess reset(&AdLabor::Reset);
}  // namespace

}  // namespace Ad
