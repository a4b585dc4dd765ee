/*
 * Creates the progress bar and looks up its image, whose height GameMainWindow sets from the
 * level's progress.
 */
#include "screens/GameMain/UIcomProgressBar.h"

#include "engine/gui/Controller.h"
#include "engine/gui/Transition.h"
#include "engine/gui/UIPackage.h"

namespace UI::GameMain {

std::shared_ptr<UIcomProgressBar> UIcomProgressBar::CreateInstance() {
    return engine::gui::UIPackage::CreateObject<UIcomProgressBar>("GameMain", "comProgressBar");
}

void UIcomProgressBar::OnConstruct() {
    imgProgress = GetChild<engine::gui::GImage>("imgProgress");
}

}  // namespace UI::GameMain
