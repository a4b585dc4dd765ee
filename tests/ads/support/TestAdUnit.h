#pragma once
// A unit of the test ad network: loads, fails, shows, is clicked, rewards, pays and closes on command
// or after the time a test sets. Interstitial and rewarded-video kinds use it as it is; banners use
// TestBannerUnit.
#include <string>

#include "ads/ADUnitBase.h"

namespace testing_support {

class TestAdUnit : public Ad::ADUnitBase {
public:
    enum class Outcome { Load, Fail, Hang };

    // What the next load does, and after how many seconds of the ad clock.
    Outcome nextOutcome = Outcome::Load;
    float loadSec = 0;
    std::string failReason = "no fill";

    void LoadAd() override;
    void Show() override;
    void DisposeRawUnit() override;

    // Settles a load whose time has come; the network calls it every tick.
    virtual void Tick();

    // Show-side commands.
    void Impress() { OnImpression(); }
    void Click() { OnClick(); }
    void Reward() { OnVideoReward(); }
    void Pay(int64_t micros, int paidType = 1) { OnPaid(paidType, micros); }
    void Close() { OnClose(true); }
    void FailShow(const std::string& reason) { OnError(reason); }

    int loadCalls = 0;
    int showCalls = 0;
    int disposeCalls = 0;
    bool loadRunning() const { return _loadDue >= 0; }

protected:
    float _loadDue = -1;
};

}  // namespace testing_support
