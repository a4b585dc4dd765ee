#pragma once
// The frame of the won level's window. Built from the "GameMain" package item "LevelFinishFrame"; takes its
// children by name.
#include <memory>

#include "engine/gui/GButton.h"
#include "screens/GameMain/UILevelResultFrame.h"

namespace UI::GameMain {

class UILevelFinishFrame : public UILevelResultFrame {
public:
    static constexpr const char* URL = "ui://itbhc66ysuvk1c";
    static std::shared_ptr<UILevelFinishFrame> CreateInstance();

    std::shared_ptr<engine::gui::GButton> btnNextLevel;

    void OnConstruct() override;
};

}  // namespace UI::GameMain
