#pragma once
// The base of every game window: a toolkit window whose content pane comes from its package (loaded
// on the first show), laid out centred or full screen, with an optional dimming modal layer, show
// and hide transitions (in game time or real time), open/close sounds, and the notifications the
// window manager follows (onOpened at the start of the show transition, onClosed when it leaves the
// stage). A close disposes it unless it only hides. Escape (the device back key) closes it when it
// asks for that and is the topmost window.
#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/gui/EventListener.h"
#include "engine/gui/Timers.h"
#include "engine/gui/Window.h"
#include "engine/tween/Easing.h"
#include "ui/framework/FadeInType.h"
#include "ui/framework/FadeOutType.h"
#include "ui/framework/FitScreen.h"
#include "ui/framework/WindowId.h"
#include "ui/framework/WindowInfo.h"

namespace engine {
class AudioClip;
}
namespace engine::gui {
class GGraph;
}

namespace ui {

class WindowExtend : public engine::gui::Window {
public:
    explicit WindowExtend(const std::vector<std::any>& values = {});

    bool useModal = false;
    float modalAlpha = 0.4f;
    bool closeWhenClickModal = false;
    FitScreen fitType = FitScreen::Center;
    FadeInType fadeInType = FadeInType::None;
    engine::Ease fadeInEase = engine::Ease::OutBack;
    FadeOutType fadeOutType = FadeOutType::None;
    engine::Ease fadeOutEase = engine::Ease::InBack;
    bool ignoreEngineTimeScale = false;
    bool playAudio = false;
    bool onlyHideWhenClose = false;
    bool closeWhenEscape = false;
    // 32 hex digits, unique in the process.
    std::string uuid;
    // Set by the manager when it makes the window; otherwise found by the window's class on its
    // first show.
    const WindowInfo* windowInfo = nullptr;
    engine::gui::EventListener onOpened, onClosed;
    std::shared_ptr<engine::gui::GGraph> modalLayer;

    static inline float fadeInDuration = 0.5f;
    static inline float fadeOutDuration = 0.3f;
    static inline std::shared_ptr<engine::AudioClip> openAudio, closeAudio;
    static inline std::function<void()> calleeWindowOpen, calleeWindowClose;
    // The fades, sounds and hooks every window shares, as a fresh process has them.
    static void ResetShared();

    void Dispose() override;
    // Shows a hidden window again; the base ignores `values`.
    virtual void ReShow(const std::vector<std::any>& values);
    virtual void Close();
    void Close(bool onlyHideWhenClose);
    // -1 (shown as "-1") while it has no description.
    WindowId windowId() const;
    bool isTopWindow() const { return isTop(); }

    // The standard pop: ScaleIn/BackOut and ScaleOut/BackIn, and the shared durations 0.46 s and
    // 0.36 s for every window.
    void UseStandScaleFadeAnm();
    void StandScaleFadeIn();
    void StandScaleFadeOut();

protected:
    // Every frame while on the stage.
    virtual void OnUpdate();
    void OnInit() override;
    void OnShown() override;
    void OnHide() override;
    void DoShowAnimation() override;
    void DoHideAnimation() override;
    virtual void OnModalLayerClick(engine::gui::EventContext& context);
    virtual void OnStandFadeOut(std::any param);
    virtual void OnCloseBtnClick(engine::gui::EventContext& context);

    void HandleAddedToStage() override;
    void HandleRemovedFromStage() override;

    // The width and height of the stage root.
    static engine::Vector2 RootSize();

private:
    void InitLayout();
    void InitModalLayer();
    void PlaceModalLayer();
    void ReleaseModalLayer();
    void InitWindowBaseFrame();
    void ResetTransitionState();
    // Fades the window to `alpha` with the pane untouchable; `complete` runs after `duration` unless the
    // window is gone by then.
    void StartFade(float alpha, float duration, engine::Ease ease, engine::gui::TimerId& timer,
                   void (WindowExtend::*complete)());
    void FadeInComplete();
    void FadeOutComplete();
    void CancelTimer(engine::gui::TimerId& id);
    // One Escape press closes one window, the topmost that takes it.
    static bool TakeEscape();

    engine::gui::TimerId _fadeInTimer = 0, _fadeOutTimer = 0, _standFadeTimer = 0, _updateTimer = 0;
    bool _sourceAdded = false;
    static inline long long _escapeFrame = -1;
};

}  // namespace ui
