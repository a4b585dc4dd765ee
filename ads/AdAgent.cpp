/*
 * Brings the ads up in stages, each started by an event. Awake subscribes to the lobby's
 * third-party start-up event, whose handler runs InitAd, to install the hooks and deploy the
 * configuration, and then AppStart, to apply the no-ads right and start the reload timer. The ad
 * SDK's own completion event later makes AdLabor ready; until then the timer fires without
 * loading. Two flags make repeated start-up events harmless, and comparisons with inst() keep a
 * duplicate agent out of the event lists and the clock.
 */
#include "ads/AdAgent.h"

#include "ads/ADSceneBase.h"
#include "ads/ADTrader.h"
#include "ads/ADUnitBase.h"
#include "ads/ADUtil.h"
#include "ads/AdCamera.h"
#include "ads/AdLabor.h"
#include "ads/AdSceneName.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "foundation/core/MsgType.h"
#include "foundation/time/CodePipeline.h"
#include "sdk/ThirdEvent.h"
#include "sdk/ThirdSDK.h"
#include "store/IAPCenter.h"
#include "store/StoreModel.h"

namespace Ad {

ENGINE_REGISTER_COMPONENT(AdAgent);

void AdAgent::Awake() {
    _isHegemony = true;
    SingletonMonoBase::Awake();
    // A duplicate leaves before subscribing; otherwise one start-up event would be handled by two
    // agents.
    if (inst() != this) return;
    // Raised by the SDK layer's game-side start-up on TET_THIRD_SDK_INIT_COMPLETE, before it releases the
    // analytics events cached until then.
    foundation::MsgType::LOBBY_THIRD_INIT_COMPLETE +=
        foundation::DelegateDef::calleeVoid(this, &AdAgent::OnThirdInitComplete);
}

void AdAgent::Update() {
    // With two agents ticking, the request centre would advance twice in a frame.
    if (inst() == this) ADUtil::OnUpdate(engine::Time::realtimeSinceStartup());
}

void AdAgent::OnDestroy() {
    // The subscriptions hold a pointer to this object, so they are removed before it goes; a later
    // event would otherwise call into a destroyed agent. This comes before the base OnDestroy,
    // while inst() can still be compared with this object.
    if (inst() == this) {
        foundation::MsgType::LOBBY_THIRD_INIT_COMPLETE -=
            foundation::DelegateDef::calleeVoid(this, &AdAgent::OnThirdInitComplete);
        ThirdSdk::ThirdEvent::inst().RemoveListener(
            ThirdSdk::TET_AD_INIT_COMPLETE, ThirdSdk::ThirdEventListener(this, &AdAgent::OnAdInitComplete));
        foundation::MsgType::NO_AD_UPDATE -=
            foundation::DelegateDef::calleeVoid(this, &AdAgent::OnNoAdUpdate);
        // Zero means AppStart has not started a timer.
        if (_ticker) engine::gui::Timers::inst().Remove(_ticker);
    }
    SingletonMonoBase::OnDestroy();
}

void AdAgent::OnThirdInitComplete() {
    InitAd();
    AppStart();
}

void AdAgent::InitAd() {
    if (_hasInit) return;
    ADUtil::Init(ADExternalHandleDef::calleeMainThread(&foundation::CodePipeline::Push4Invoke),
                 ADExternalHandleDef::calleeFetchMainCamera(&AdCamera::FetchMainCamera), {});
    ADUtil::calleeShowOnce4DailySave = ADExternalHandleDef::calleeStr2Void(&AdAgent::ShowOnce4DailySave);
    ADUtil::calleeDailyShowCnt = ADExternalHandleDef::calleeString2Int(&AdAgent::DailyShowCnt);
    ADUtil::calleeVideoStateChange = ADExternalHandleDef::calleeBool2Void(&AdLabor::OnVideoStateChange);
    ADUtil::calleeNativeInterstitialTrap =
        ADExternalHandleDef::calleeVoid2Bool(&AdAgent::NeedTrapNativeInterstitial);
    // Installed as a step that does nothing, so a test for the hook succeeds and calling it has no
    // effect.
    ADUtil::calleeNativeInterstitialCatchOnce = ADExternalHandleDef::calleeVoid2Void([] {});
    ADUtil::calleeLastGameName = ADExternalHandleDef::calleeVoid2Int(this, &AdAgent::FetchLastGameName);
    ADTrader::inst().hasInit = true;
    _hasInit = true;
    ThirdSdk::ThirdEvent::inst().AddListener(ThirdSdk::TET_AD_INIT_COMPLETE,
                                             ThirdSdk::ThirdEventListener(this, &AdAgent::OnAdInitComplete));
    _initAdmobSec = engine::Time::realtimeSinceStartup();
    // Comes last, so that whatever the deployment calls finds the hooks and the listener in place.
    DeployCfg();
}

void AdAgent::DeployCfg() {
    std::optional<std::string> text = engine::Resources::LoadText(CFG_PATH);
    if (!text) {
        engine::Log::Error(CFG_PATH, ": missing; the game runs without ads");
        // An empty object still goes through the normal deployment, where each member keeps its
        // default and the scene list is empty.
        text = "{}";
    }
    ADTrader& trader = ADTrader::inst();
    trader.Deploy(*text, CFG_PATH, ThirdSdk::ThirdSDK::inst().GetCurFixedCountryCode());
    engine::Log::Info("ads: ", CFG_PATH, " deployed with ", trader.cfgAd().scenes.size(), " scenes, ",
                      trader.cfgAd().groups.size(), " groups, ", ADUnitBase::allUnits().size(), " units");
}

void AdAgent::AppStart() {
    if (_isStart) return;
    // When the right is already owned the ads are dropped at once and no listener is needed.
    // Otherwise the agent waits for NO_AD_UPDATE, so that a purchase during the session takes
    // effect without a restart.
    if (Store::StoreModel::inst().subscribed() || Store::IAPCenter::inst().isNoAd()) {
        DropPurchaseLimitedAds();
    } else {
        foundation::MsgType::NO_AD_UPDATE +=
            foundation::DelegateDef::calleeVoid(this, &AdAgent::OnNoAdUpdate);
    }
    // Keeps one start-of-game interstitial in stock: a tick loads only if the ad SDK is ready and
    // none is available. The lambda captures nothing, so it does not depend on the agent's
    // lifetime.
    _ticker = engine::gui::Timers::inst().Add(TICKER_SEC, 0, [] {
        if (AdLabor::hasInit && !ADTrader::IsAvaiable(AdSceneName::SCN_INSERT_GAME_START))
            ADTrader::Load(AdSceneName::SCN_INSERT_GAME_START);
    });
    _isStart = true;
}

void AdAgent::OnNoAdUpdate() {
    // The event tells of an update, not of ownership, so the right itself is read again here.
    if (Store::IAPCenter::inst().isNoAd()) DropPurchaseLimitedAds();
}

void AdAgent::DropPurchaseLimitedAds() {
    // Must come before the LimitByPurchase test below, which reads the isBuyNoAd flag set by this
    // call. In the other order the banner scene would not count as limited and its placeholder
    // would stay.
    ADUtil::Clear4Purchase();
    const ADSceneBase* banner = ADSceneBase::FetchScene(AdSceneName::SCN_BANNER);
    // The placeholder is hidden when there is no banner scene or the purchase limits it. A banner
    // scene with ignorePurchase 1 keeps it.
    if ((!banner || ADUtil::LimitByPurchase(banner->info())) && AdLabor::calleeHolderHide) {
        ADUtil::RunOnMain([] {
            // Tested again because the step may run later, when the placeholder has already
            // withdrawn its hook.
            if (AdLabor::calleeHolderHide) AdLabor::calleeHolderHide();
        });
    }
}

void AdAgent::CloseAllBanner() {
    ADUtil::CloseAllBanner();
    _fbNativeBannerHolder = nullptr;
}

void AdAgent::OnAdInitComplete(std::any) {
    AdLabor::OnAdSDKReady();
}

// True for a random value below 0.1: 0.05 traps, 0.1 does not.
bool AdAgent::NeedTrapNativeInterstitial() {
    return engine::Random::value() < NATIVE_TRAP_RATE;
}

}  // namespace Ad
