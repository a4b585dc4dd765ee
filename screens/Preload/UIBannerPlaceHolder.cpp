/*
 * Keeps a strip at the bottom of the screen in step with the banner ad. Showing and hiding each
 * talk to the ad layer first and then, only when the shown flag really changes, go through
 * UpdateState, which resizes the strip and has the windows laid out again. The static instance
 * pointer is set on construction.
 */
#include "screens/Preload/UIBannerPlaceHolder.h"

#include "ads/ADTrader.h"
#include "ads/AdAgent.h"
#include "ads/AdSceneName.h"
#include "engine/gui/Controller.h"
#include "engine/gui/Transition.h"
#include "engine/gui/UIPackage.h"
#include "engine/scene3d/Camera.h"
#include "ui/framework/OcclusionFullWinExtend.h"
#include "ui/framework/UIStacker.h"

namespace UI::Preload {

std::shared_ptr<UIBannerPlaceHolder> UIBannerPlaceHolder::CreateInstance() {
    return engine::gui::UIPackage::CreateObject<UIBannerPlaceHolder>(Items::BannerPlaceHolder::PACKAGE,
                                                                     Items::BannerPlaceHolder::NAME);
}

void UIBannerPlaceHolder::OnConstruct() {
    using Item = Items::BannerPlaceHolder;
    ctrlState = GetController(Item::ctrlState);
    gpHolder = GetChild<engine::gui::GImage>(Item::gpHolder);
    tlShowUp = GetTransition(Item::tlShowUp);
    _inst = this;
}

void UIBannerPlaceHolder::Dispose() {
    // A newer placeholder may have taken the pointer over already; only the current one clears it.
    if (_inst == this) _inst = nullptr;
    engine::gui::GComponent::Dispose();
}

void UIBannerPlaceHolder::ShowBanner() {
    // Without a ready banner a load is requested instead; the strip opens in both cases.
    if (Ad::ADTrader::IsAvaiable(Ad::AdSceneName::SCN_BANNER))
        Ad::ADTrader::ShowBanner(Ad::AdSceneName::SCN_BANNER);
    else
        Ad::ADTrader::Load(Ad::AdSceneName::SCN_BANNER);
    if (_isShowUp) return;
    _isShowUp = true;
    UpdateState();
}

void UIBannerPlaceHolder::HideBanner() {
    // Runs before the early return, so banners are closed even when the strip is already down.
    if (Ad::AdAgent* agent = Ad::AdAgent::inst()) agent->CloseAllBanner();
    if (!_isShowUp) return;
    _isShowUp = false;
    UpdateState();
}

void UIBannerPlaceHolder::UpdateState() {
    const float height = _isShowUp ? SHOWN_HEIGHT : 0;
    SetHeight(height);
    // Has to be stored before the windows are adapted on the next line, or they would be fitted
    // with the previous height.
    ui::OcclusionFullWinExtend::FixBottomHeight = height;
    ui::UIStacker::AdaptWinValidateSize();
}

void UIBannerPlaceHolder::UpdateTheme(int /*idxTheme*/) {
    if (engine::Camera* cam = engine::Camera::main())
        if (gpHolder) cam->setBackgroundColor(gpHolder->color());
}

}  // namespace UI::Preload
