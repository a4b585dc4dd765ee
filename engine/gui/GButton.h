#pragma once
// A component that acts as a button. Its parts are found by name: the "title" text (or label), the
// "icon" loader and the "button" controller, whose pages show its states: "up", "down", "selectedOver"
// (pressed while selected), "disabled" and "selectedDisabled" (greyed); missing pages are skipped.
// A click (on the button, not greyed) toggles check and radio buttons, plays the toolkit's click sound
// and reaches the click listeners.
#include <string>

#include "engine/gui/ButtonTypes.h"
#include "engine/gui/GComponent.h"

namespace engine::gui {

class GButton : public GComponent {
public:
    GButton();

    std::string title() const;
    void SetTitle(std::string title);
    std::string text() const override { return title(); }
    void SetText(std::string text) override { SetTitle(std::move(text)); }
    std::string icon() const override;
    void SetIcon(std::string url) override;
    // The title's colour.
    Color color() const override;
    void SetColor(Color c) override;

    ButtonMode mode() const { return mode_; }
    void SetMode(ButtonMode m) { mode_ = m; }
    void SetSelected(bool on);
    bool changeStateOnClick = true;
    bool soundEnabled = true;
    float soundVolumeScale = 1;
    ButtonDownEffect downEffect = ButtonDownEffect::None;
    float downEffectValue = 0.8f;  // the scale while pressed, times the scale before

    // The pressed state (a finger is down on it).
    bool isDown() const { return down_; }
    Controller* buttonController() const { return controller_; }
    // Finds the parts by name; the package builder calls it once the children exist.
    void BindParts();

    // Fired when a click changes `selected`.
    EventListener onChanged;

    void HandleTouch(TouchEventType type, EventContext& context) override;

protected:
    void HandleGrayedChanged() override;

private:
    void ShowState();

    GObject* title_ = nullptr;
    GObject* icon_ = nullptr;
    Controller* controller_ = nullptr;
    ButtonMode mode_ = ButtonMode::Common;
    bool selected_ = false, down_ = false;
    Vector2 upScale_{1, 1};
};

}  // namespace engine::gui
