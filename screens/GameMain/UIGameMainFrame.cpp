/*
 * Creates the heads-up display's frame from its package item and, once it is built, caches its
 * typed children, controller and transitions for GameMainWindow.
 */
#include "screens/GameMain/UIGameMainFrame.h"

#include "engine/gui/Controller.h"
#include "engine/gui/Transition.h"
#include "engine/gui/UIPackage.h"

namespace UI::GameMain {

std::shared_ptr<UIGameMainFrame> UIGameMainFrame::CreateInstance() {
    return engine::gui::UIPackage::CreateObject<UIGameMainFrame>("GameMain", "GameMainFrame");
}

// The strings must match the names given in the package. GameMainWindow tests the pointers it
// takes from here before using them.
void UIGameMainFrame::OnConstruct() {
    btnReleaseIronBall = GetChild<UIbtnIronBall>("btnReleaseIronBall");
    comProgressBar = GetChild<UIcomProgressBar>("comProgressBar");
    comCoinCount = GetChild<UIcomCoinCount>("comCoinCount");
    txtLevel = GetChild<engine::gui::GTextField>("txtLevel");
    btnBuyWorker_1 = GetChild<UIbtnBuy>("btnBuyWorker_1");
    btnBuyWorker_2 = GetChild<UIbtnBuy>("btnBuyWorker_2");
    btnBuyWorker_3 = GetChild<UIbtnBuy>("btnBuyWorker_3");
    ctrlIronBall = GetController("ctrlIronBall");
    transHideUI = GetTransition("transHideUI");
    transShowIronBall = GetTransition("transShowIronBall");
}

}  // namespace UI::GameMain
