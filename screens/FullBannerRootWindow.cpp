/*
 * Constructs the window as full-screen and non-modal; the rest comes from WindowExtend.
 */
#include "screens/FullBannerRootWindow.h"

namespace Game {

FullBannerRootWindow::FullBannerRootWindow(const std::vector<std::any>& values) : ui::WindowExtend(values) {
    fitType = ui::FitScreen::FullScreen;
    useModal = false;
}

}  // namespace Game
