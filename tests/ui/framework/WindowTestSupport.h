#pragma once
// Windows of the fixture packages (tests/data/ui/UI/WinDialog and WinFull) for the framework tests:
// a 400×300 dialog with a frame and its close button, and a full-screen page. Each test runs in its
// own process, so the registry starts empty.
#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/gui/UiTestSupport.h"
#include "ui/framework/OcclusionFullWinExtend.h"
#include "ui/framework/UITool.h"
#include "ui/framework/WindowExtend.h"
#include "ui/framework/WindowManager.h"

namespace ui::test {

using engine::gui::GComponent;

inline WindowInfo::Skin Frame(const char* packageName, const char* itemName) {
    return [packageName, itemName] {
        return engine::gui::UIPackage::CreateObject<GComponent>(packageName, itemName);
    };
}

// Records what happens to it. `configure` runs in the constructor (where a game window sets its
// fields), `initHook` at the end of OnInit.
class DialogWindow : public WindowExtend {
public:
    explicit DialogWindow(const std::vector<std::any>& values) : WindowExtend(values), ctorValues(values) {
        ++constructed;
        if (configure) configure(*this);
    }
    static inline int constructed = 0;
    static inline std::function<void(DialogWindow&)> configure, initHook;

    std::vector<std::any> ctorValues, reshowValues;
    int inits = 0, shown = 0, reshows = 0;
    int counter = 0;  // state a hidden window keeps

    void ReShow(const std::vector<std::any>& values) override {
        ++reshows;
        reshowValues = values;
        WindowExtend::ReShow(values);
    }

protected:
    void OnInit() override {
        WindowExtend::OnInit();
        ++inits;
        if (initHook) initHook(*this);
    }
    void OnShown() override {
        WindowExtend::OnShown();
        ++shown;
    }
};

// A full-screen window that records its occlusion calls; `adapt` clears _ignoreAdapt.
class PageWindow : public OcclusionFullWinExtend {
public:
    explicit PageWindow(const std::vector<std::any>& values) : OcclusionFullWinExtend(values) {
        fitType = FitScreen::FullScreen;
        if (adapt) _ignoreAdapt = false;
    }
    static inline bool adapt = false;
    static inline std::function<void(PageWindow&)> initHook;
    std::vector<bool> occlusion;

protected:
    void OnInit() override {
        OcclusionFullWinExtend::OnInit();
        if (initHook) initHook(*this);
    }
    void OnUpdateOcclus(bool show) override {
        occlusion.push_back(show);
        SetVisible(show);
    }
};

class WindowTest : public engine::gui::test::UiTest {
protected:
    void TearDown() override {
        DialogWindow::configure = nullptr;
        DialogWindow::initHook = nullptr;
        DialogWindow::constructed = 0;
        UiTest::TearDown();
    }
    static void RegisterDialog(WindowId id = WindowId::ASK, bool multiOpen = false) {
        WindowManager::Register(id, "WinDialog", nullptr, Frame("WinDialog", "Dialog"),
                                WindowInfo::WindowType::Of<DialogWindow>(), multiOpen);
    }
    static void RegisterPage(WindowId id) {
        WindowManager::Register(id, "WinFull", nullptr, Frame("WinFull", "Full"),
                                WindowInfo::WindowType::Of<PageWindow>(), false);
    }
    template <class T = DialogWindow>
    static std::shared_ptr<T> Get(WindowId id) {
        return std::dynamic_pointer_cast<T>(WindowManager::GetWindow(id));
    }
    // The three lists, as "opening/opened/closing" flags: "-o-" is opened only.
    static std::string Lists(WindowId id) {
        return std::string(WindowManager::IsOpening(id) ? "i" : "-") +
               (WindowManager::IsOpened(id) ? "o" : "-") + (WindowManager::IsClosing(id) ? "c" : "-");
    }
    static int Warnings(const engine::gui::test::LogCapture& log) {
        int n = 0;
        for (const auto& l : log.lines)
            n += l.level == engine::LogLevel::Warning || l.level == engine::LogLevel::Error;
        return n;
    }
};

}  // namespace ui::test
