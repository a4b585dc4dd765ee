#pragma once
// The full-screen root that holds the bottom banner's place. Built from the "Preload" package item
// "FullBannerRootFrame"; takes its children by name.
#include <memory>

#include "engine/gui/GComponent.h"
#include "screens/Preload/UIBannerPlaceHolder.h"

namespace engine::gui {
class Controller;
class Transition;
}  // namespace engine::gui

namespace UI::Preload {

class UIFullBannerRootFrame : public engine::gui::GComponent {
public:
    static constexpr const char* URL = "ui://q1gudxmw9a0l2whx";
    static std::shared_ptr<UIFullBannerRootFrame> CreateInstance();

    std::shared_ptr<UIBannerPlaceHolder> comBannerHolder;

    void OnConstruct() override;
};

}  // namespace UI::Preload
