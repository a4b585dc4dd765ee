/*
 * Creates the iron-ball button and looks up its images and its light transition for BtnIronBall
 * and the window.
 */
#include "screens/GameMain/UIbtnIronBall.h"

#include "engine/gui/Controller.h"
#include "engine/gui/Transition.h"
#include "engine/gui/UIPackage.h"

namespace UI::GameMain {

std::shared_ptr<UIbtnIronBall> UIbtnIronBall::CreateInstance() {
    return engine::gui::UIPackage::CreateObject<UIbtnIronBall>("GameMain", "btnIronBall");
}

void UIbtnIronBall::OnConstruct() {
    // These first three images show while the ball can be released, the other two while it
    // charges; BtnIronBall::SetActive swaps the sets.
    imgBgRotateLight = GetChild<engine::gui::GImage>("imgBgRotateLight");
    imgBgLight = GetChild<engine::gui::GImage>("imgBgLight");
    imgColorfullWithOutlight = GetChild<engine::gui::GImage>("imgColorfullWithOutlight");
    imgColorfull = GetChild<engine::gui::GImage>("imgColorfull");
    imgGray = GetChild<engine::gui::GImage>("imgGray");
    transRotateLight = GetTransition("transRotateLight");
}

}  // namespace UI::GameMain
