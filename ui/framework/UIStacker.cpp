/*
 * Derives the active UI state's name and tells full-screen windows on the stage root when to show,
 * hide or resize. UpdateActiveState takes the name from the topmost visible window, or else from
 * _curState, and calls OnActiveChange only when it differs from _curActiveState. The two window
 * walks work on a copy of the root's children and find their targets by interface.
 */
#include "ui/framework/UIStacker.h"

#include <memory>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/gui/GRoot.h"
#include "ui/framework/IAdaptFullWin.h"
#include "ui/framework/IOcclusionFullWin.h"
#include "ui/framework/WindowExtend.h"

namespace ui {
namespace {

// Topmost first, as they are now: the calls may show, hide or close windows.
std::vector<std::shared_ptr<engine::gui::GObject>> RootChildrenTopFirst() {
    const auto& children = engine::gui::GRoot::inst().children();
    return {children.rbegin(), children.rend()};
}

}  // namespace

void UIStacker::UpdateUIState(std::any state) {
    _curState = std::move(state);
    engine::Log::Info("_curState: ", CurStateName());
    UpdateActiveState();
}

// any_cast matches the exact stored type, so a string literal, held as const char*, needs its own
// branch beside std::string. Another type yields only its type name, whatever its value.
std::string UIStacker::CurStateName() {
    if (const auto* s = std::any_cast<std::string>(&_curState)) return *s;
    if (const auto* c = std::any_cast<const char*>(&_curState)) return *c ? *c : "";
    if (const auto* i = std::any_cast<int>(&_curState)) return std::to_string(*i);
    if (const auto* w = std::any_cast<WindowId>(&_curState)) return ToString(*w);
    if (!_curState.has_value()) return "";
    return _curState.type().name();
}

void UIStacker::UpdateActiveState() {
    engine::gui::Window* top = GRootTopVisibleWin();
    const auto* win = dynamic_cast<const WindowExtend*>(top);
    // Only the topmost visible window counts: if it is not a WindowExtend, the state name is used
    // even when a WindowExtend lies below.
    const std::string name = win ? "WIN_" + ToString(win->windowId()) : "STATE_" + CurStateName();
    if (name == _curActiveState) return;
    // Stored before the call, so a listener that triggers another update with the same name ends
    // at the check above instead of recursing.
    _curActiveState = name;
    if (OnActiveChange) OnActiveChange(name);
}

engine::gui::Window* UIStacker::GRootTopVisibleWin() {
    const auto& children = engine::gui::GRoot::inst().children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        auto* w = dynamic_cast<engine::gui::Window*>(it->get());
        if (w && w->visible()) return w;
    }
    return nullptr;
}

void UIStacker::OcclusionFullWinUpdate(bool hiddenAll) {
    bool shown = false;
    for (const auto& child : RootChildrenTopFirst()) {
        auto* win = dynamic_cast<IOcclusionFullWin*>(child.get());
        if (!win) continue;
        if (hiddenAll) {
            win->OnOcclusUpdate(false);
            continue;
        }
        // A closing window gets no call and does not count as shown: with A closing above B and C,
        // B gets true and C gets false.
        if (win->IsOnClosing()) continue;
        win->OnOcclusUpdate(!shown);
        shown = true;
    }
}

void UIStacker::AdaptWinValidateSize() {
    for (const auto& child : RootChildrenTopFirst())
        if (auto* win = dynamic_cast<IAdaptFullWin*>(child.get())) win->ValidateSize();
}

void UIStacker::Reset() {
    OnActiveChange = {};
    _curState = std::string("NONE");
    // An empty name equals no "WIN_" or "STATE_" name, so the next UpdateActiveState counts as a
    // change.
    _curActiveState.clear();
}

namespace {
// What a fresh process starts with, again after a process reset.
const engine::ResetWithProcess reset(&UIStacker::Reset);
}  // namespace

}  // namespace ui
