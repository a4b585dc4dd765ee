/*
 * Turns touches into button state and shows that state as a page of the bound controller.
 * HandleTouch, SetSelected and greying change the flags, and ShowState derives the page from them.
 * BindParts has to run first: until then titles and icons are ignored and no page is shown.
 */
#include "engine/gui/GButton.h"

#include "engine/gui/Controller.h"
#include "engine/gui/UIConfig.h"

namespace engine::gui {

GButton::GButton() {
    SetOpaque(true);
}

// The pointers are borrowed from the component's own lists; call this again after replacing a
// part.
void GButton::BindParts() {
    title_ = GetChild("title").get();
    icon_ = GetChild("icon").get();
    controller_ = GetController("button");
    ShowState();
}

std::string GButton::title() const {
    return title_ ? title_->text() : std::string();
}
void GButton::SetTitle(std::string title) {
    if (title_) title_->SetText(std::move(title));
}
std::string GButton::icon() const {
    return icon_ ? icon_->icon() : std::string();
}
void GButton::SetIcon(std::string url) {
    if (icon_) icon_->SetIcon(std::move(url));
}
Color GButton::color() const {
    return title_ ? title_->color() : Color::white();
}
void GButton::SetColor(Color c) {
    if (title_) title_->SetColor(c);
}

void GButton::SetSelected(bool on) {
    // Common buttons have no selected state. A change made here does not fire onChanged; only a
    // click does.
    if (mode_ == ButtonMode::Common || on == selected_) return;
    selected_ = on;
    ShowState();
}

// Greyed wins over pressed, and pressed over plain. A selected, pressed button asks for
// "selectedOver"; if that page is missing it tries "down", and if that is missing too the page
// stays as it was.
void GButton::ShowState() {
    if (!controller_) return;
    const char* page = nullptr;
    if (grayed())
        page = selected_ ? "selectedDisabled" : "disabled";
    else if (down_)
        page = selected_ ? "selectedOver" : "down";
    else
        page = selected_ ? "down" : "up";
    if (!controller_->HasPage(page)) {
        // Fall back to the nearest state the design has.
        if (grayed())
            page = selected_ ? "down" : "up";
        else if (down_ && selected_)
            page = "down";
    }
    if (controller_->HasPage(page)) controller_->SetSelectedPage(page);
}

void GButton::HandleGrayedChanged() {
    down_ = false;
    ShowState();
}

void GButton::HandleTouch(TouchEventType type, EventContext& ctx) {
    GComponent::HandleTouch(type, ctx);
    switch (type) {
        case TouchEventType::Begin:
            // A second finger is ignored while the button is held. Otherwise upScale_ would record
            // the shrunken scale: 1 becomes 0.8, then 0.64.
            if (down_) return;
            down_ = true;
            upScale_ = scale();
            if (downEffect == ButtonDownEffect::Scale) SetScale(upScale_ * downEffectValue);
            ShowState();
            // Without the capture, a finger lifted outside the button would not bring the End that
            // releases it.
            ctx.CaptureTouch();
            break;
        case TouchEventType::End:
            if (!down_) return;
            down_ = false;
            if (downEffect == ButtonDownEffect::Scale) SetScale(upScale_);
            ShowState();
            break;
        case TouchEventType::Click:
            if (soundEnabled && UIConfig::inst().buttonSound)
                UIConfig::inst().buttonSound(soundVolumeScale * UIConfig::inst().buttonSoundVolumeScale);
            if (!changeStateOnClick || mode_ == ButtonMode::Common) return;
            // A check button flips on each click; a radio button only turns on, so clicking a
            // selected one changes nothing and fires nothing.
            if (mode_ == ButtonMode::Check || !selected_) {
                SetSelected(!selected_);
                EventContext changed;
                changed.sender = changed.initiator = this;
                onChanged.Call(changed);
            }
            break;
        case TouchEventType::Move:
            break;
    }
}

}  // namespace engine::gui
