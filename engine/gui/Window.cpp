/*
 * Carries a window through its life on the root: showing it puts it on the stage, which loads its
 * UI sources, runs OnInit once and then starts the show animation. Hiding goes through the hide
 * animation to removal from the parent. The flags inited_ and loading_ decide which of these steps
 * a stage event still has to take.
 */
#include "engine/gui/Window.h"

#include <cmath>

#include "engine/gui/GRoot.h"
#include "engine/gui/UIConfig.h"

namespace engine::gui {

Window::Window() : bringToFrontOnClick_(UIConfig::inst().bringWindowToFrontOnClick) {}

void Window::SetContentPane(std::shared_ptr<GComponent> pane) {
    if (pane == contentPane_) return;
    if (contentPane_) RemoveChild(contentPane_.get());
    contentPane_ = std::move(pane);
    if (!contentPane_) return;
    AddChild(contentPane_);
    SetSize(contentPane_->width(), contentPane_->height());
    contentPane_->AddRelation(this, RelationType::Size);
}

std::shared_ptr<GComponent> Window::frame() const {
    return contentPane_ ? contentPane_->GetChild<GComponent>("frame") : nullptr;
}

std::shared_ptr<GObject> Window::closeButton() const {
    auto f = frame();
    return f ? f->GetChild("btnClose") : nullptr;
}

void Window::SetModal(bool on) {
    modal_ = on;
    if (auto* root = dynamic_cast<GRoot*>(parent())) root->AdjustModalLayer();
}

void Window::Show() {
    ShowOn(GRoot::inst());
}

void Window::ShowOn(GRoot& root) {
    root.ShowWindow(*this);
}

void Window::Hide() {
    if (isShowing()) DoHideAnimation();
}

void Window::HideImmediately() {
    if (auto* root = dynamic_cast<GRoot*>(parent()))
        root->HideWindowImmediately(*this);
    else
        RemoveFromParent();
}

bool Window::isTop() const {
    auto* root = dynamic_cast<GRoot*>(parent());
    return root && root->topWindow() == this;
}

void Window::BringToFront() {
    if (auto* root = dynamic_cast<GRoot*>(parent())) root->BringToFront(*this);
}

void Window::CenterOn(GRoot& root, bool restraint) {
    SetXY(std::floor((root.width() - width()) * 0.5f), std::floor((root.height() - height()) * 0.5f));
    if (restraint) {
        AddRelation(&root, RelationType::Center_Center);
        AddRelation(&root, RelationType::Middle_Middle);
    }
}

void Window::Init() {
    if (inited_ || loading_) return;
    int pending = 0;
    for (const auto& s : sources_)
        if (!s->loaded()) ++pending;
    if (pending == 0) {
        FinishInit();
        return;
    }
    loading_ = true;
    // Counted before the first Load, so a source that calls back at once cannot bring the count to
    // zero early. With two sources pending, the first callback leaves 1 and returns, the second
    // reaches 0 and finishes.
    auto left = std::make_shared<int>(pending);
    std::weak_ptr<GObject> self = weak_from_this();
    for (const auto& s : sources_) {
        if (s->loaded()) continue;
        s->Load([self, left, this] {
            // The weak pointer is tested before isDisposed(), because `this` may be gone by the
            // time a source answers.
            if (--*left > 0 || self.expired() || isDisposed()) return;
            loading_ = false;
            FinishInit();
        });
    }
}

void Window::FinishInit() {
    inited_ = true;
    OnInit();
    // OnInit may have hidden or disposed the window, and Init may run before it is shown at all;
    // HandleAddedToStage then starts the animation later.
    if (isShowing() && !isDisposed()) DoShowAnimation();
}

void Window::HandleAddedToStage() {
    if (!inited_)
        Init();
    else
        DoShowAnimation();
}

void Window::HandleRemovedFromStage() {
    if (loading_) {
        // Clearing loading_ lets the next show call Init again with a fresh count.
        loading_ = false;
        for (const auto& s : sources_) s->Cancel();
    }
    if (inited_) OnHide();
}

void Window::HandleTouch(TouchEventType type, EventContext& ctx) {
    if (type == TouchEventType::Begin && bringToFrontOnClick_ && isShowing()) BringToFront();
    GComponent::HandleTouch(type, ctx);
}

void Window::Dispose() {
    if (isDisposed()) return;
    if (isShowing()) HideImmediately();
    GComponent::Dispose();
}

}  // namespace engine::gui
