#pragma once
// The bottom banner's placeholder: reserves the banner's height at the bottom of the screen while a
// banner shows and tells the full-screen windows to leave it free. The ad layer shows it on the main
// thread when its banner check passes. Built from the "Preload" package item "BannerPlaceHolder".
#include <memory>

#include "engine/gui/GComponent.h"
#include "engine/gui/GImage.h"
#include "screens/Preload/PreloadItems.h"

namespace engine::gui {
class Controller;
class Transition;
}  // namespace engine::gui

namespace UI::Preload {

class UIBannerPlaceHolder : public engine::gui::GComponent {
public:
    static constexpr const char* URL = Items::BannerPlaceHolder::URL;
    static constexpr float SHOWN_HEIGHT = 70;

    // The placeholder built last; none once it is disposed.
    static UIBannerPlaceHolder* inst() { return _inst; }
    static std::shared_ptr<UIBannerPlaceHolder> CreateInstance();

    engine::gui::Controller* ctrlState = nullptr;
    std::shared_ptr<engine::gui::GImage> gpHolder;
    engine::gui::Transition* tlShowUp = nullptr;

    void ShowBanner();
    void HideBanner();
    void UpdateState();
    // The UI camera's background takes the holder's colour (the theme index is not used).
    void UpdateTheme(int idxTheme);

    void OnConstruct() override;
    void Dispose() override;

private:
    static inline UIBannerPlaceHolder* _inst = nullptr;
    bool _isShowUp = false;
};

}  // namespace UI::Preload
