#pragma once
// Counts open ads and keeps, per group cool-down value, the clock of the last show or close of any
// group with that cool-down. Groups sharing a cool-down value block each other.
#include <map>

#include "ads/AdDef.h"

namespace Ad {

class AdMonitor {
public:
    static inline int VideoShowingCnt = 0;
    static inline int InterstitialShowingCnt = 0;
    static inline float LastVideoOpenSec = 0;
    static inline float LastVideoCloseSec = 0;
    static inline float LastItstOpenSec = 0;
    static inline float LastItstCloseSec = 0;
    static inline int VideoRwdCnt = 0;

    // As if a group had shown at clock itvSec: a first show is possible from 2 x itvSec.
    static void OnGroupInit(int itvSec);
    static void OnGroupShow(int itvSec);
    static void OnGroupClose(int itvSec);
    static bool InGlobalGroupShowCD(int itvSec);
    // Every stored cool-down to `startupTimeInSec` (-1: now).
    static void SetGlobalGroupShowSec(float startupTimeInSec);
    static void OnUnitShow(AD_TYPE type);
    static void OnUnitClose(AD_TYPE type, bool canRwd);
    static void Reset();

    static int InterstitialShowedCnt() { return _totalCntInterstitial; }
    static int VideoShowedCnt() { return _totalCntVideo; }

private:
    static inline std::map<int, float> _dictGlobalGroupLastShowSec;
    static inline int _totalCntVideo = 0;
    static inline int _totalCntInterstitial = 0;
    static inline int _totalCntNative = 0;
};

}  // namespace Ad
