/*
 * Turns a configuration text into live units, groups and scenes, and routes the game's calls by
 * scene name. A load or show first finds the scene, which must not be blocked by the no-ads right,
 * then lets the scene choose a group and the group choose a unit. The end of the show returns the
 * same way, from unit to group to scene to the game's callback. Banner calls skip scenes and act
 * directly on the registered units.
 */
#include "ads/ADTrader.h"

#include "ads/ADCenter.h"
#include "ads/ADGroup.h"
#include "ads/ADSceneBase.h"
#include "ads/ADUnitBase.h"
#include "ads/ADUtil.h"
#include "ads/AdCfgReader.h"
#include "ads/AdSceneName.h"
#include "ads/IBanner.h"
#include "ads/INativeUnit.h"

namespace Ad {

namespace {

template <class F>
void ForEachBanner(F f, bool showingOnly) {
    for (const auto& [code, unit] : ADUnitBase::allUnits()) {
        // Units that do not implement IBanner give null here and are passed over.
        auto* banner = dynamic_cast<IBanner*>(unit.get());
        if (banner && (!showingOnly || unit->showing())) f(*banner);
    }
}

}  // namespace

bool ADTrader::Deploy(const std::string& text, const std::string& source, const std::string& countryCode) {
    _strCacheTest = text;
    const bool accepted = AdCfgReader::Parse(text, source, _cfgAd);
    ADUtil::FormatAdCfg(_cfgAd, countryCode);
    // The order matters: groups look up units while they are built, so units come first.
    // Rebuilding the groups before the scenes also drops the old groups' close callbacks, which
    // point at old scenes, before those scenes are destroyed.
    ADCenter::DeployAd(_cfgAd);
    ADUnitBase::BuildUnits(_cfgAd.units);
    ADGroup::BuildGroups(_cfgAd.groups);
    ADSceneBase::BuildScenes(_cfgAd.scenes);
    return accepted;
}

ADSceneBase* ADTrader::FetchOpenScene(const std::string& sceneName) {
    ADSceneBase* scene = ADSceneBase::FetchScene(sceneName);
    if (!scene || ADUtil::LimitByPurchase(scene->info())) return nullptr;
    return scene;
}

void ADTrader::Load(const std::string& sceneName) {
    if (ADSceneBase* scene = FetchOpenScene(sceneName)) scene->LoadGroup();
}

bool ADTrader::IsAvaiable(const std::string& name, bool checkBuyNoAd) {
    ADSceneBase* scene = checkBuyNoAd ? FetchOpenScene(name) : ADSceneBase::FetchScene(name);
    return scene && scene->FetchSuitGroup() != nullptr;
}

void ADTrader::Show(const std::string& sceneName) {
    ADSceneBase* scene = FetchOpenScene(sceneName);
    if (!scene) return;
    ADGroup* group = scene->FetchSuitGroup();
    if (!group) {
        // Nothing can be shown: the plain close callback is dropped without running, while a video
        // callback is told that no reward was earned.
        scene->calleeClose.Clear();
        scene->OnGroupClose(false);
        return;
    }
    // Replaces the group's earlier callback, and is bound before the show so that its end finds
    // it.
    group->calleeClose = ADExternalHandleDef::calleeBool2Void(scene, &ADSceneBase::OnGroupClose);
    group->Show(scene->code());
    scene->OnShow(*group);
}

void ADTrader::Show(const std::string& sceneName, ADExternalHandleDef::calleeVoid2Void calleeClose) {
    // For a missing or blocked scene the callback is neither stored nor run.
    if (ADSceneBase* scene = FetchOpenScene(sceneName)) {
        scene->calleeClose = std::move(calleeClose);
        Show(sceneName);
    }
}

void ADTrader::Show(const std::string& sceneName, ADExternalHandleDef::calleeBool2Void calleeVideoClose) {
    if (ADSceneBase* scene = FetchOpenScene(sceneName)) {
        scene->calleeVideoClose = std::move(calleeVideoClose);
        Show(sceneName);
    }
}

void ADTrader::ShowNative(const std::string& sceneName,
                          ADExternalHandleDef::calleeFetchNative2Show calleeShowNative) {
    std::shared_ptr<INativeWrapper> wrapper;
    if (ADSceneBase* scene = FetchOpenScene(sceneName)) {
        if (ADGroup* group = scene->FetchSuitGroup()) {
            if (auto* native = dynamic_cast<INativeUnit*>(group->FetchAvaiableNativeUnit()))
                wrapper = native->PopAsWrapper();
        }
    }
    // Runs even when there is no scene, group or native unit; the receiver must then expect a null
    // wrapper.
    if (calleeShowNative) calleeShowNative(std::move(wrapper));
}

void ADTrader::ShowBanner(const std::string&) {
    if (ADUtil::isBuyNoAd) return;
    ForEachBanner([](IBanner& b) { b.ShowBanner(); }, true);
}

// There is no purchase check here, so a banner that is showing can still be hidden once the no-ads
// right is held.
void ADTrader::HideBanner() {
    ForEachBanner([](IBanner& b) { b.HideBanner(); }, true);
}

void ADTrader::ShowCollapsibleBanner() {
    if (ADUtil::isBuyNoAd) return;
    ForEachBanner([](IBanner& b) { b.ShowCollapsibleBanner(); }, false);
}

void ADTrader::HideCollapsibleBanner() {
    if (ADUtil::isBuyNoAd) return;
    ForEachBanner([](IBanner& b) { b.HideCollapsibleBanner(); }, false);
}

void ADTrader::BannerShowStep() {
    // The no-ads right is not checked at this point; both branches check it themselves.
    if (IsAvaiable(AdSceneName::SCN_BANNER))
        ShowBanner(AdSceneName::SCN_BANNER);
    else
        Load(AdSceneName::SCN_BANNER);
}

}  // namespace Ad
