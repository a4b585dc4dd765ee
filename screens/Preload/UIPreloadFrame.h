#pragma once
// The preload screen. Built from the "Preload" package item "PreloadFrame"; takes its children by name.
#include <memory>

#include "engine/gui/GComponent.h"
#include "engine/gui/GGraph.h"
#include "engine/gui/GTextField.h"

namespace engine::gui {
class Controller;
class Transition;
}  // namespace engine::gui

namespace UI::Preload {

class UIPreloadFrame : public engine::gui::GComponent {
public:
    static constexpr const char* URL = "ui://q1gudxmwf75q1";
    static std::shared_ptr<UIPreloadFrame> CreateInstance();

    std::shared_ptr<engine::gui::GGraph> gpTop;
    std::shared_ptr<engine::gui::GGraph> gpMiddle;
    std::shared_ptr<engine::gui::GGraph> gpBottom;
    std::shared_ptr<engine::gui::GTextField> lblTitle;

    void OnConstruct() override;
};

}  // namespace UI::Preload
