#pragma once
// The game's ad rules: the start-of-game interstitial, the banner once the network is ready, the video
// hooks.
#include <string>

#include "ads/ADExternalHandleDef.h"

namespace Ad {

class AdLabor {
public:
    static constexpr float VIDEO_QUIET_SEC = 60;

    static inline bool hasInit = false;
    // Set by the banner placeholder while it exists: its show and hide steps.
    static inline ADExternalHandleDef::calleeVoid2Void calleeHolderShow;
    static inline ADExternalHandleDef::calleeVoid2Void calleeHolderHide;

    static void OnAdSDKReady();
    static void OnTickerCheck();
    static void CheckShowBanner();
    static void GameStartCheck(int name);
    static void OnAppStartCheck();
    static void ItstJoinGame();
    static void CheckHitVideo();
    static void OnVideoStateChange(bool avaiable);
    static void OnVideoClose();
    static void MayCauseGameBack() { _gameOpBack = true; }
    static void CheckBack2MainItst() {}

    // The state before the network was ready, no placeholder.
    static void Reset();

private:
    static inline bool _gameOpBack = false;
    // Seconds since start-up of the last video close; 0 until one closed.
    static inline float _lastVideoClose = 0;
};

}  // namespace Ad
