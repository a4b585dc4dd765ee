#pragma once
// A window on the stage root: a content pane (optionally with a "frame" child, the window's frame
// with its own buttons), shown and hidden on the root, initialised once on its first show after
// its UI sources have loaded, with overridable show and hide animations. A modal window dims
// everything below it with the root's modal layer; a window may come to the front when touched.
#include <memory>
#include <vector>

#include "engine/gui/GComponent.h"
#include "engine/gui/UISource.h"

namespace engine::gui {

class GRoot;

class Window : public GComponent {
public:
    Window();

    const std::shared_ptr<GComponent>& contentPane() const { return contentPane_; }
    // The window takes the pane's size and the pane follows the window's from then on; the previous
    // pane is removed (not disposed).
    void SetContentPane(std::shared_ptr<GComponent> pane);
    // The content pane's child named "frame", when it is a component, and the frame's "btnClose".
    std::shared_ptr<GComponent> frame() const;
    std::shared_ptr<GObject> closeButton() const;

    bool modal() const { return modal_; }
    void SetModal(bool on);
    void SetBringToFrontOnClick(bool on) { bringToFrontOnClick_ = on; }

    void AddUISource(std::shared_ptr<UISource> source) { sources_.push_back(std::move(source)); }

    // Shows it on the stage root (on the first show: loads the sources, then OnInit, then the show
    // animation).
    void Show();
    void ShowOn(GRoot& root);
    // Runs the hide animation, which ends in HideImmediately.
    void Hide();
    void HideImmediately();
    bool isShowing() const { return parent() != nullptr; }
    // The topmost window of the root.
    bool isTop() const;
    void BringToFront();
    // Centres it on the root; with `restraint` it stays centred when the root resizes.
    void CenterOn(GRoot& root, bool restraint);
    // Loads the sources and runs OnInit, once.
    void Init();

    void HandleTouch(TouchEventType type, EventContext& context) override;
    void Dispose() override;

protected:
    virtual void OnInit() {}
    virtual void OnShown() {}
    virtual void OnHide() {}
    // Default: no animation, OnShown at once.
    virtual void DoShowAnimation() { OnShown(); }
    // Default: HideImmediately.
    virtual void DoHideAnimation() { HideImmediately(); }

    void HandleAddedToStage() override;
    void HandleRemovedFromStage() override;

private:
    void FinishInit();

    std::shared_ptr<GComponent> contentPane_;
    std::vector<std::shared_ptr<UISource>> sources_;
    bool modal_ = false, bringToFrontOnClick_, inited_ = false, loading_ = false;
};

}  // namespace engine::gui
