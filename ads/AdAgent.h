#pragma once
// Starts the ad machinery once the SDK layer reports its start-up complete (TET_THIRD_SDK_INIT_COMPLETE,
// turned into MsgType::LOBBY_THIRD_INIT_COMPLETE by the layer's game-side start-up), feeds it its clock every
// frame, and drops the purchase-limited ads when the player owns the no-ads right. One per process,
// kept across scene loads.
#include <any>
#include <string>

#include "engine/gui/Timers.h"
#include "foundation/core/SingletonMonoBase.h"

namespace engine {
class GameObject;
}

namespace Ad {

class AdAgent : public foundation::SingletonMonoBase<AdAgent> {
    ENGINE_COMPONENT(AdAgent)
public:
    static constexpr const char* CFG_PATH = "cfg/AdCfg";
    static constexpr float TICKER_SEC = 5;
    static constexpr float NATIVE_TRAP_RATE = 0.1f;

    int lastJoinGame = 0;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    void InitAd();
    void AppStart();
    // Every banner closes, pending banner loads are dropped and the native banner holder is forgotten.
    void CloseAllBanner();
    engine::GameObject* FetchNativeBannerHolder() const { return _fbNativeBannerHolder; }
    void SetNativeBannerHolder(engine::GameObject* holder) { _fbNativeBannerHolder = holder; }
    int FetchLastGameName() const { return lastJoinGame; }

    bool isStart() const { return _isStart; }
    bool hasInit() const { return _hasInit; }

private:
    void OnThirdInitComplete();
    void OnAdInitComplete(std::any payload);
    void OnNoAdUpdate();
    void DropPurchaseLimitedAds();
    void DeployCfg();

    static void ShowOnce4DailySave(std::string) {}
    static int DailyShowCnt(std::string) { return 0; }
    static bool NeedTrapNativeInterstitial();

    bool _isStart = false;
    bool _hasInit = false;
    engine::GameObject* _fbNativeBannerHolder = nullptr;
    float _initAdmobSec = 0;
    engine::gui::TimerId _ticker = 0;
};

}  // namespace Ad
