#pragma once
// The heads-up display's frame. Built from the "GameMain" package item "GameMainFrame"; takes its children by
// name.
#include <memory>

#include "engine/gui/GComponent.h"
#include "engine/gui/GImage.h"
#include "engine/gui/GTextField.h"
#include "screens/GameMain/UIbtnBuy.h"
#include "screens/GameMain/UIbtnIronBall.h"
#include "screens/GameMain/UIcomCoinCount.h"
#include "screens/GameMain/UIcomProgressBar.h"

namespace engine::gui {
class Controller;
class Transition;
}  // namespace engine::gui

namespace UI::GameMain {

class UIGameMainFrame : public engine::gui::GComponent {
public:
    static constexpr const char* URL = "ui://itbhc66yj07r3";
    static std::shared_ptr<UIGameMainFrame> CreateInstance();

    std::shared_ptr<UIbtnIronBall> btnReleaseIronBall;
    std::shared_ptr<UIcomProgressBar> comProgressBar;
    std::shared_ptr<UIcomCoinCount> comCoinCount;
    // The level played.
    std::shared_ptr<engine::gui::GTextField> txtLevel;
    // The ball's charge while it fills (the coloured part grows from the bottom).
    std::shared_ptr<engine::gui::GImage> imgBallCharge, imgBallChargeGray;
    std::shared_ptr<UIbtnBuy> btnBuyWorker_1;
    std::shared_ptr<UIbtnBuy> btnBuyWorker_2;
    std::shared_ptr<UIbtnBuy> btnBuyWorker_3;
    engine::gui::Controller* ctrlIronBall = nullptr;
    engine::gui::Transition* transHideUI = nullptr;
    engine::gui::Transition* transShowIronBall = nullptr;

    void OnConstruct() override;
};

}  // namespace UI::GameMain
