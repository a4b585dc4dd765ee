#include "ui/framework/OcclusionFullWinExtend.h"

#include "engine/core/ProcessState.h"
#include "engine/gui/GRoot.h"
#include "ui/framework/UIStacker.h"
#include "ui/framework/WindowManager.h"

namespace ui {

OcclusionFullWinExtend::OcclusionFullWinExtend(const std::vector<std::any>& values) : WindowExtend(values) {
    modalAlpha = 0;
}

void OcclusionFullWinExtend::OnInit() {
    WindowExtend::OnInit();
    ReMakeFullScreen();
}

void OcclusionFullWinExtend::Close() {
    _isClosing = true;
    UIStacker::OcclusionFullWinUpdate(false);
    // Keeps the window alive through the base close, because its members are read afterwards.
    std::shared_ptr<engine::gui::GObject> hold = shared_from_this();
    WindowExtend::Close(false);
    // A refused close leaves it open: it takes its place among the full-screen windows again.
    if (!isDisposed() && onStage() && !(windowInfo && WindowManager::IsClosing(windowInfo->windowId))) {
        _isClosing = false;
        UIStacker::OcclusionFullWinUpdate(false);
    }
}

void OcclusionFullWinExtend::OnOcclusUpdate(bool show) {
    OnUpdateOcclus(show);
}

void OcclusionFullWinExtend::OnUpdateOcclus(bool /*show*/) {}

void OcclusionFullWinExtend::ValidateSize() {
    ReMakeFullScreen();
}

void OcclusionFullWinExtend::ReMakeFullScreen() {
    // Set by default, this leaves the size untouched, both on init and in ValidateSize.
    if (_ignoreAdapt) return;
    const engine::gui::GRoot& root = engine::gui::GRoot::inst();
    SetSize(root.width(), root.height() - FixBottomHeight);
}

namespace {
// What a fresh process starts with, again after a process reset.
const engine::ResetWithProcess reset([] { OcclusionFullWinExtend::FixBottomHeight = 0; });
}  // namespace

}  // namespace ui
