/*
 * Creates the preload screen from its package item and picks up the three graphs and the title by
 * child name, so renaming a child in the package breaks its lookup here.
 */
#include "screens/Preload/UIPreloadFrame.h"

#include "engine/gui/Controller.h"
#include "engine/gui/Transition.h"
#include "engine/gui/UIPackage.h"

namespace UI::Preload {

std::shared_ptr<UIPreloadFrame> UIPreloadFrame::CreateInstance() {
    return engine::gui::UIPackage::CreateObject<UIPreloadFrame>("Preload", "PreloadFrame");
}

void UIPreloadFrame::OnConstruct() {
    gpTop = GetChild<engine::gui::GGraph>("gpTop");
    gpMiddle = GetChild<engine::gui::GGraph>("gpMiddle");
    gpBottom = GetChild<engine::gui::GGraph>("gpBottom");
    lblTitle = GetChild<engine::gui::GTextField>("lblTitle");
}

}  // namespace UI::Preload
