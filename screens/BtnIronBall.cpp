/*
 * Drives the iron-ball button's widget: shows the charge as two complementary fills, swaps to the
 * lit images once the ball can go, and passes the first click on to GameManager. GameMainWindow
 * feeds it the charge and the lit state every frame; the released flag outlasts those calls, so a
 * used button stays locked.
 */
#include "screens/BtnIronBall.h"

#include "engine/gui/Controller.h"
#include "foundation/time/TimeManager.h"
#include "game/flow/GameManager.h"
#include "screens/GameMain/UIbtnIronBall.h"

namespace Game {

BtnIronBall::BtnIronBall(std::shared_ptr<UI::GameMain::UIbtnIronBall> uiBtnIronBall)
    : _uiBtnIronBall(std::move(uiBtnIronBall)) {
    if (!_uiBtnIronBall) return;
    _uiBtnIronBall->SetTouchable(false);
    if (_uiBtnIronBall->imgColorfullWithOutlight) _uiBtnIronBall->imgColorfullWithOutlight->SetVisible(false);
    UpdateFillAmount(0);
    // The ball falls once a level: a second click on the button moving out would release it again.
    _uiBtnIronBall->onClick.Add([this] {
        if (_released) return;
        _released = true;
        _uiBtnIronBall->SetTouchable(false);
        GameManager::inst().ReleaseIronBall();
    });
    _uiBtnIronBall->SetVisible(false);
}

BtnIronBall::~BtnIronBall() {
    // The timer's callback uses this object, so it must not fire after it is gone.
    if (_pushTimer) foundation::TimeManager::Remove(_pushTimer);
}

// The two fills add up to one: 0.25 shows a quarter in colour and three quarters in grey. Nothing
// is clamped here, so callers pass 0 to 1.
void BtnIronBall::UpdateFillAmount(float value) {
    _fillAmount = value;
    if (!_uiBtnIronBall) return;
    if (_uiBtnIronBall->imgColorfull) _uiBtnIronBall->imgColorfull->SetFillAmount(value);
    if (_uiBtnIronBall->imgGray) _uiBtnIronBall->imgGray->SetFillAmount(1 - value);
}

void BtnIronBall::SetActive(bool active) {
    if (!_uiBtnIronBall) return;
    auto& b = *_uiBtnIronBall;
    // The energy may still read as full after the click, so without _released the next frame's
    // call would make the button touchable again.
    b.SetTouchable(active && !_released);
    for (auto* img : {b.imgColorfullWithOutlight.get(), b.imgBgLight.get(), b.imgBgRotateLight.get()})
        if (img) img->SetVisible(active);
    for (auto* img : {b.imgGray.get(), b.imgColorfull.get()})
        if (img) img->SetVisible(!active);
}

void BtnIronBall::SetPos(engine::Vector2 pos) {
    if (_uiBtnIronBall) _uiBtnIronBall->SetXY(pos);
}

void BtnIronBall::Push(std::function<void()> onComplete) {
    if (!_uiBtnIronBall) {
        // The window's ReleaseIronBall hangs the release on onComplete, so it has to run even with
        // no button to animate.
        if (onComplete) onComplete();
        return;
    }
    engine::gui::Controller* page = _uiBtnIronBall->GetControllerAt(0);
    if (page && page->pageCount() > 1) page->SetSelectedIndex(1);
    const engine::Vector2 scale = _uiBtnIronBall->scale();
    _uiBtnIronBall->SetScale(scale * PUSH_SCALE);
    if (_pushTimer) foundation::TimeManager::Remove(_pushTimer);
    _pushTimer = foundation::TimeManager::Add(
        PUSH_SECONDS,
        [this, page, scale, onComplete = std::move(onComplete)] {
            // Cleared first: this timer has fired, so a Push made by onComplete must not try to
            // remove it.
            _pushTimer = 0;
            if (page && page->pageCount() > 0) page->SetSelectedIndex(0);
            _uiBtnIronBall->SetScale(scale);
            if (onComplete) onComplete();
        },
        false, this);
}

}  // namespace Game
