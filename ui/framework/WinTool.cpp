/*
 * Queues window packages until start-up, then registers their windows with WindowManager, through
 * which the standard windows are opened too. The shared flag _isRegistered decides whether
 * AddWindowPackage queues a package or registers it directly. The queue is kept after
 * registration, so once Reset clears the flag, the next RegisterWindows goes through it again.
 */
#include "ui/framework/WinTool.h"

#include "engine/core/ProcessState.h"
#include "ui/framework/WindowManager.h"

namespace ui {

std::vector<WinTool::WindowPackage>& WinTool::packages() {
    // Built on first use, so static initialisers in other source files can add packages in
    // whatever order they run.
    static std::vector<WindowPackage> list;
    return list;
}

bool WinTool::AddWindowPackage(WindowPackage package) {
    if (_isRegistered)
        InitWindowPackage(package.binderType, package.packageName, package.windowList);
    else
        packages().push_back(std::move(package));
    return true;
}

void WinTool::RemoveWindowPackage(const std::string& packageName) {
    std::erase_if(packages(), [&](const WindowPackage& p) { return p.packageName == packageName; });
}

void WinTool::RegisterWindows() {
    if (_isRegistered) return;
    // Set before the loop: a package added by a binder during it is then registered directly
    // instead of growing the list being iterated.
    _isRegistered = true;
    for (const WindowPackage& p : packages()) InitWindowPackage(p.binderType, p.packageName, p.windowList);
}

void WinTool::InitWindowPackage(const WindowInfo::Binder& binderType, const std::string& packageName,
                                const std::vector<WindowEntry>& windowList) {
    if (binderType) binderType();
    for (const WindowEntry& e : windowList)
        WindowManager::Register(e.windowId, packageName, binderType, e.skinType, e.windowType, false);
}

void WinTool::ShowConfirm(const std::string& ubbContent, const std::string& title) {
    WindowManager::Open(WindowId::CONFIRM, {ubbContent, title});
}

void WinTool::FlashTip(const std::string& htmlText) {
    WindowManager::Open(WindowId::FLASH_TIP, {htmlText});
}

void WinTool::Blink(std::function<void()> onBlink) {
    WindowManager::Open(WindowId::WIN_SWEEP, std::vector<std::any>{std::any(std::move(onBlink))});
}

void WinTool::BlockTouch(bool block) {
    if (block)
        WindowManager::Open(WindowId::TOUCH_BLOCK);
    else
        WindowManager::Close(WindowId::TOUCH_BLOCK);
}

void WinTool::ShowAsk(const std::string& /*ubbContent*/, std::function<void()> /*onConfirm*/,
                      std::function<void()> /*onCancel*/) {}

namespace {
// What a fresh process starts with, again after a process reset.
const engine::ResetWithProcess reset(&WinTool::Reset);
}  // namespace

}  // namespace ui
