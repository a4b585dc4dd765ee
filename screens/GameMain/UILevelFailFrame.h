#pragma once
// The frame of the lost level's window. Built from the "GameMain" package item "LevelFailFrame"; takes its
// children by name.
#include <memory>

#include "engine/gui/GButton.h"
#include "screens/GameMain/UILevelResultFrame.h"

namespace UI::GameMain {

class UILevelFailFrame : public UILevelResultFrame {
public:
    static constexpr const char* URL = "ui://itbhc66ysuvk15";
    static std::shared_ptr<UILevelFailFrame> CreateInstance();

    std::shared_ptr<engine::gui::GButton> btnReplayLevel;
    // Why the level was lost.
    std::shared_ptr<engine::gui::GTextField> txtCause;

    void OnConstruct() override;
};

}  // namespace UI::GameMain
