/*
 * Carries a window from its first show to its disposal. Joining the stage finds its description,
 * adds its package as a source and starts the update timer; OnInit then builds the pane, layout
 * and modal layer. A show or hide transition pairs a fade of the window with a tween of the pane,
 * and a timer completes it. Closing goes through WindowManager, and OnHide notifies the listeners
 * and disposes the window unless it only hides. Durations, sounds and open/close hooks are static,
 * so a change reaches every window.
 */
#include "ui/framework/WindowExtend.h"

#include <cstdio>
#include <typeinfo>

#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/gui/GGraph.h"
#include "engine/gui/GRoot.h"
#include "engine/gui/GTween.h"
#include "engine/gui/GTweener.h"
#include "engine/gui/Stage.h"
#include "foundation/audio/SoundTool.h"
#include "ui/framework/WindowManager.h"
#include "ui/framework/WindowResource.h"

namespace ui {
namespace {

using engine::Vector2;
using engine::gui::GRoot;
using engine::gui::GTween;
using engine::gui::Timers;

// Unique, not random: a window id must not draw from the game's random sequence.
std::string NextUuid() {
    // The counter fills the last 16 digits after a constant first half, so the third id ends in 3.
    // The buffer holds 32 digits and the terminator.
    static unsigned long long counter = 0;
    char text[33];
    std::snprintf(text, sizeof text, "%016llx%016llx", 0x5743574eULL, ++counter);
    return text;
}

void PlayClip(const std::shared_ptr<engine::AudioClip>& clip, bool playAudio) {
    if (clip && playAudio) foundation::SoundTool::inst().PlayOneShot(clip, 1.0f);
}

}  // namespace

WindowExtend::WindowExtend(const std::vector<std::any>& /*values*/) : uuid(NextUuid()) {
    SetBringToFrontOnClick(false);
}

WindowId WindowExtend::windowId() const {
    return windowInfo ? windowInfo->windowId : static_cast<WindowId>(-1);
}

Vector2 WindowExtend::RootSize() {
    return GRoot::inst().size();
}

void WindowExtend::HandleAddedToStage() {
    // Dereferencing this makes typeid report the derived class, so the lookup finds the concrete
    // window's description.
    if (!windowInfo) windowInfo = WindowManager::GetWindowInfo(std::type_index(typeid(*this)));
    if (!_sourceAdded && windowInfo && !windowInfo->packageName.empty()) {
        // The flag survives leaving the stage, so a window shown again does not add its source
        // twice.
        _sourceAdded = true;
        AddUISource(std::make_shared<WindowResource>(windowInfo->packageName));
    }
    if (_updateTimer == 0) {
        std::weak_ptr<engine::gui::GObject> weak = weak_from_this();
        _updateTimer = Timers::inst().AddUpdate(
            [weak, this](float) {
                // The weak pointer is locked before a member is touched, so a callback arriving
                // after the window is gone does nothing.
                if (weak.lock()) OnUpdate();
            },
            true);
    }
    Window::HandleAddedToStage();
}

void WindowExtend::HandleRemovedFromStage() {
    CancelTimer(_updateTimer);
    Window::HandleRemovedFromStage();
}

void WindowExtend::OnInit() {
    Window::OnInit();
    if (windowInfo && windowInfo->skinType) {
        // A factory that returns null leaves the window without a pane. It still opens, which is
        // why the transitions test contentPane() before using it.
        if (auto pane = windowInfo->skinType())
            SetContentPane(std::move(pane));
        else
            engine::Log::Warning("@WindowExtend no content pane for ", ToString(windowId()));
    }
    InitLayout();
    InitModalLayer();
    InitWindowBaseFrame();
}

void WindowExtend::InitLayout() {
    GRoot& root = GRoot::inst();
    switch (fitType) {
        case FitScreen::FullScreen:
            SetXY(0, 0);
            SetSize(root.width(), root.height());
            AddRelation(&root, engine::gui::RelationType::Size);
            break;
        case FitScreen::Center:
            CenterOn(root, true);
            break;
        default:
            engine::Log::Warning("@WindowExtend unhandle fitType ", ToString(fitType));
    }
}

void WindowExtend::InitModalLayer() {
    if (!useModal || modalLayer) return;
    GRoot& root = GRoot::inst();
    modalLayer = std::make_shared<engine::gui::GGraph>();
    modalLayer->DrawRect(root.width(), root.height(), 0, engine::Color::clear(),
                         engine::Color(0, 0, 0, modalAlpha));
    modalLayer->SetName("ModalLayer");
    modalLayer->AddRelation(&root, engine::gui::RelationType::Size);
    modalLayer->SetFillsWindow(true);
    // Index 0 places the layer beneath the window's other children, so it does not cover the pane.
    AddChildAt(modalLayer, 0);
    PlaceModalLayer();
    modalLayer->onSizeChanged.Add([this] { PlaceModalLayer(); });
}

void WindowExtend::PlaceModalLayer() {
    if (!modalLayer) return;
    const Vector2 root = RootSize();
    // The layer's position is relative to the window, so it needs a negative offset to cover the
    // root. A centred window 400 wide in a root 1000 wide gives (400 - 1000) * 0.5 = -300, the
    // root's left edge.
    modalLayer->SetXY((width() - root.x) * 0.5f, (height() - root.y) * 0.5f);
}

void WindowExtend::ReleaseModalLayer() {
    if (!modalLayer) return;
    modalLayer->onSizeChanged.Clear();
    modalLayer->onClick.Clear();
    modalLayer->Dispose();
    modalLayer.reset();
}

void WindowExtend::InitWindowBaseFrame() {
    if (auto btn = closeButton())
        btn->onClick.Add([this](engine::gui::EventContext& c) { OnCloseBtnClick(c); });
}

void WindowExtend::OnShown() {
    Window::OnShown();
    // Added only when the show transition is over, so a click on the layer cannot close a window
    // that is still opening.
    if (modalLayer) modalLayer->onClick.Add([this](engine::gui::EventContext& c) { OnModalLayerClick(c); });
}

void WindowExtend::OnModalLayerClick(engine::gui::EventContext& /*context*/) {
    if (closeWhenClickModal) Close(onlyHideWhenClose);
}

void WindowExtend::OnCloseBtnClick(engine::gui::EventContext& /*context*/) {
    Close();
}

void WindowExtend::ReShow(const std::vector<std::any>& /*values*/) {
    // OnHide releases the modal layer even when the window is only hidden, so a new one is made
    // before showing it again.
    if (useModal && !modalLayer) InitModalLayer();
    Show();
}

void WindowExtend::Close() {
    Close(false);
}

void WindowExtend::Close(bool onlyHide) {
    // OnHide reads this flag, possibly only after a hide transition, so it is stored before the
    // manager is asked to close. The most recent close therefore decides between hiding and
    // disposing.
    onlyHideWhenClose = onlyHide;
    WindowManager::Close(uuid, onlyHide);
}

void WindowExtend::ResetTransitionState() {
    // Where the hide transition left it (scaled to nothing, off screen, transparent) is no state to
    // keep: a hidden window is shown again from its rest.
    SetAlpha(1);
    if (const auto& pane = contentPane()) {
        pane->SetXY(0, 0);
        pane->SetScale(1, 1);
        pane->SetAlpha(1);
    }
}

void WindowExtend::DoShowAnimation() {
    engine::gui::EventContext context;
    context.sender = this;
    onOpened.Call(context);
    if (calleeWindowOpen) calleeWindowOpen();
    // A listener may have closed it again.
    if (isDisposed() || !isShowing()) return;
    PlayClip(openAudio, playAudio);
    if (fadeInType == FadeInType::None) {
        OnShown();
        return;
    }
    const float d = fadeInDuration;
    SetAlpha(0);
    // The window's own alpha uses a fixed ease, while fadeInEase applies to the pane's scale or
    // movement below.
    StartFade(1, d, engine::Ease::OutQuart, _fadeInTimer, &WindowExtend::FadeInComplete);
    const auto& pane = contentPane();
    if (!pane) return;
    const Vector2 root = RootSize();
    std::shared_ptr<engine::gui::GTweener> tween;
    switch (fadeInType) {
        case FadeInType::ScaleIn:
            pane->SetPivot(0.5f, 0.5f);
            pane->SetScale(0, 0);
            tween = pane->TweenScale({1, 1}, d);
            break;
        case FadeInType::UpIn:
        case FadeInType::DownIn:
        case FadeInType::LeftIn:
        case FadeInType::RightIn: {
            // The pane starts one full root size away: in a root of 1000 by 600, DownIn starts at
            // (0, 600) and LeftIn at (-1000, 0).
            const Vector2 from = fadeInType == FadeInType::UpIn     ? Vector2(0, -root.y)
                                 : fadeInType == FadeInType::DownIn ? Vector2(0, root.y)
                                 : fadeInType == FadeInType::LeftIn ? Vector2(-root.x, 0)
                                                                    : Vector2(root.x, 0);
            pane->SetXY(from);
            tween = pane->TweenMove({0, 0}, d);
            break;
        }
        default:
            engine::Log::Warning("@WindowExtend->DoShowAnimation un handele FadeInType:",
                                 ToString(fadeInType));
    }
    // A type the switch does not handle leaves the tween null, and the window then only fades in.
    if (tween) tween->SetEase(fadeInEase).SetIgnoreEngineTimeScale(ignoreEngineTimeScale);
}

void WindowExtend::StartFade(float alpha, float duration, engine::Ease ease, engine::gui::TimerId& timer,
                             void (WindowExtend::*complete)()) {
    TweenFade(alpha, duration)->SetEase(ease).SetIgnoreEngineTimeScale(ignoreEngineTimeScale);
    // The pane stays untouchable until FadeInComplete or FadeOutComplete turns touch back on, so
    // each path that cancels the timer must lead to another completion or to the window's end.
    if (const auto& pane = contentPane()) pane->SetTouchable(false);
    CancelTimer(timer);
    std::weak_ptr<engine::gui::GObject> weak = weak_from_this();
    // The timer gets the same time-scale setting as the tweens, so a paused or slowed game does
    // not separate the completion from the animation it ends.
    timer = Timers::inst().Add(
        duration, 1,
        [weak, this, complete] {
            if (weak.lock()) (this->*complete)();
        },
        ignoreEngineTimeScale);
}

void WindowExtend::FadeInComplete() {
    CancelTimer(_fadeInTimer);
    // The tweens started a frame after the timer: land them on their end values.
    GTween::Kill(this, true);
    if (const auto& pane = contentPane()) {
        GTween::Kill(pane.get(), true);
        pane->SetTouchable(true);
    }
    OnShown();
}

void WindowExtend::DoHideAnimation() {
    if (fadeOutType == FadeOutType::None) {
        HideImmediately();
        return;
    }
    const float d = fadeOutDuration;
    // A hide during the show transition takes over from it.
    CancelTimer(_fadeInTimer);
    // Unlike the kills in FadeInComplete, these do not ask for the end values, so the hide starts
    // from wherever the show had got to.
    GTween::Kill(this);
    if (const auto& pane = contentPane()) GTween::Kill(pane.get());
    StartFade(0, d, engine::Ease::InQuart, _fadeOutTimer, &WindowExtend::FadeOutComplete);
    const auto& pane = contentPane();
    if (!pane) return;
    const Vector2 root = RootSize();
    std::shared_ptr<engine::gui::GTweener> tween;
    switch (fadeOutType) {
        case FadeOutType::ScaleOut:
            // Scaling about the centre makes the pane shrink towards its middle instead of its
            // corner.
            pane->SetPivot(0.5f, 0.5f);
            tween = pane->TweenScale({0, 0}, d);
            break;
        case FadeOutType::UpOut:
            tween = pane->TweenMove({0, -root.y}, d);
            break;
        case FadeOutType::DownOut:
            tween = pane->TweenMove({0, root.y}, d);
            break;
        case FadeOutType::LeftOut:
            tween = pane->TweenMove({-root.x, 0}, d);
            break;
        case FadeOutType::RightOut:
            tween = pane->TweenMove({root.x, 0}, d);
            break;
        case FadeOutType::AlphaOut:
            tween = pane->TweenFade(0, d);
            break;
        default:
            engine::Log::Warning("@WindowExtend->DoHideAnimation un handele fadeOutType:",
                                 ToString(fadeOutType));
    }
    if (tween) tween->SetEase(fadeOutEase).SetIgnoreEngineTimeScale(ignoreEngineTimeScale);
}

void WindowExtend::FadeOutComplete() {
    CancelTimer(_fadeOutTimer);
    GTween::Kill(this, true);
    if (const auto& pane = contentPane()) {
        GTween::Kill(pane.get(), true);
        pane->SetTouchable(true);
    }
    // HideImmediately can lead through OnHide to Dispose and the release of other references. This
    // one keeps the object alive until ResetTransitionState has run.
    std::shared_ptr<engine::gui::GObject> hold = shared_from_this();
    HideImmediately();
    ResetTransitionState();
}

void WindowExtend::OnHide() {
    Window::OnHide();
    PlayClip(closeAudio, playAudio);
    if (onlyHideWhenClose && windowInfo && windowInfo->multiOpen) {
        engine::Log::Error("@WindowExtend multi open window must be dispose when close!");
        // A window that allows several instances is not kept hidden: clearing the flag makes the
        // end of this method dispose it.
        onlyHideWhenClose = false;
    }
    ReleaseModalLayer();
    CancelTimer(_standFadeTimer);
    // Taken off the stage during its show transition: that one must not finish later.
    CancelTimer(_fadeInTimer);
    engine::gui::EventContext context;
    context.sender = this;
    // Listeners have to be told before the Dispose below, which clears both listener lists.
    onClosed.Call(context);
    if (calleeWindowClose) calleeWindowClose();
    if (!onlyHideWhenClose) Dispose();
}

void WindowExtend::Dispose() {
    // Makes repeated calls harmless, for instance when an owner disposes a window that OnHide has
    // already disposed.
    if (isDisposed()) return;
    CancelTimer(_fadeInTimer);
    CancelTimer(_fadeOutTimer);
    CancelTimer(_standFadeTimer);
    CancelTimer(_updateTimer);
    onOpened.Clear();
    onClosed.Clear();
    WindowManager::Forget(*this);
    Window::Dispose();
}

void WindowExtend::CancelTimer(engine::gui::TimerId& id) {
    if (id != 0) Timers::inst().Remove(id);
    // Zero stands for no timer. Writing it back through the reference makes a second cancel
    // harmless and lets HandleAddedToStage start the update timer again on the next show.
    id = 0;
}

void WindowExtend::OnUpdate() {
    if (!closeWhenEscape || !engine::Input::GetKeyDown(engine::KeyCode::Escape)) return;
    engine::gui::GComponent* p = parent();
    // Later children lie on top, so only the last child of the parent may react to Escape.
    if (!p || !onStage() || p->GetChildAt(p->numChildren() - 1).get() != this) return;
    // Asked last because a successful call uses up the key press for this frame; a window that
    // fails the earlier tests must leave it for the topmost one.
    if (!TakeEscape()) return;
    WindowManager::Close(uuid, onlyHideWhenClose);
}

bool WindowExtend::TakeEscape() {
    // Stage time in whole microseconds serves as the frame's identity: 12.5 s becomes 12500000.
    // Without it, closing the top window could make the one beneath topmost in the same frame, and
    // the same press would close that too.
    const auto frame = static_cast<long long>(engine::gui::Stage::inst().unscaledTime() * 1e6);
    if (frame == _escapeFrame) return false;
    _escapeFrame = frame;
    return true;
}

void WindowExtend::UseStandScaleFadeAnm() {
    fadeInType = FadeInType::ScaleIn;
    fadeInEase = engine::Ease::OutBack;
    fadeOutType = FadeOutType::ScaleOut;
    fadeOutEase = engine::Ease::InBack;
    fadeInDuration = 0.46f;
    fadeOutDuration = 0.36f;
}

void WindowExtend::StandScaleFadeIn() {
    const auto& pane = contentPane();
    if (!pane) return;
    pane->TweenScale({1, 1}, 0.33f)->SetEase(engine::Ease::OutBack);
    // Only the alpha is given a starting value; the scale runs to 1 from whatever the pane has at
    // the time.
    pane->SetAlpha(0);
    pane->TweenFade(1, 0.17f)->SetEase(engine::Ease::Linear);
}

void WindowExtend::StandScaleFadeOut() {
    const auto& pane = contentPane();
    if (!pane) return;
    pane->TweenScale({0, 0}, 0.33f)->SetEase(engine::Ease::InBack);
    CancelTimer(_standFadeTimer);
    std::weak_ptr<engine::gui::GObject> weak = weak_from_this();
    // The 0.4 s delay outlasts the 0.33 s tween, so OnStandFadeOut is called once the pane has
    // finished shrinking.
    _standFadeTimer = Timers::inst().Add(0.4f, 1, [weak, this] {
        if (!weak.lock()) return;
        // Cleared before the hook runs, so an override that starts another fade keeps its new
        // timer id.
        _standFadeTimer = 0;
        OnStandFadeOut({});
    });
}

void WindowExtend::OnStandFadeOut(std::any /*param*/) {}

void WindowExtend::ResetShared() {
    fadeInDuration = 0.5f;
    fadeOutDuration = 0.3f;
    openAudio = closeAudio = nullptr;
    calleeWindowOpen = calleeWindowClose = nullptr;
    // Stage time does not go below zero, so -1 matches no frame and the first Escape after a reset
    // is accepted.
    _escapeFrame = -1;
}

namespace {
// What a fresh process starts with, again after a process reset.
const engine::ResetWithProcess reset(&WindowExtend::ResetShared);
}  // namespace

}  // namespace ui
