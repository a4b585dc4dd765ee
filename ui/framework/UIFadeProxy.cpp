/*
 * Pops a UI object in or out with two tweens side by side, one for scale and one for alpha. The
 * caller's callback hangs on the scale tween, the longer one when fading in.
 */
#include "ui/framework/UIFadeProxy.h"

#include "engine/core/ProcessState.h"
#include "engine/gui/GObject.h"
#include "engine/gui/GTweener.h"

namespace ui {

void UIFadeProxy::FadeIn(engine::gui::GObject& ui, std::function<void()> calleeIn) {
    ui.SetScale(0, 0);
    auto& scale = ui.TweenScale(vecStand, 0.33f)->SetEase(engine::Ease::OutBack);
    if (calleeIn) scale.OnComplete([calleeIn](engine::gui::GTweener&) { calleeIn(); });
    ui.SetAlpha(0);
    ui.TweenFade(1, 0.17f)->SetEase(engine::Ease::Linear);
}

void UIFadeProxy::FadeOut(engine::gui::GObject& ui, std::function<void()> calleeOut) {
    auto& scale = ui.TweenScale({0, 0}, 0.33f)->SetEase(engine::Ease::InBack);
    if (calleeOut) scale.OnComplete([calleeOut](engine::gui::GTweener&) { calleeOut(); });
    // The 0.13 s delay plus 0.2 s ends the fade together with the 0.33 s shrink.
    ui.TweenFade(0, 0.2f)->SetDelay(0.13f).SetEase(engine::Ease::Linear);
}

namespace {
// What a fresh process starts with, again after a process reset.
const engine::ResetWithProcess reset([] { UIFadeProxy::vecStand = {1, 1}; });
}  // namespace

}  // namespace ui
