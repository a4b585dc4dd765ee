#pragma once
// The game's screens over the real packages of assets/: the windows registered, the stage updated
// every frame in a 720×1280 window, the level scene "Game" active (its level record), preferences in
// a temporary file.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/core/FileRoots.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/gui/GObject.h"
#include "engine/gui/Stage.h"
#include "engine/gui/UIPackage.h"
#include "foundation/support/TempDir.h"
#include "foundation/time/TimeManager.h"
#include "game/config/ConfigManager.h"
#include "ui/framework/WinTool.h"

class ScreensWorld : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    void SetUp() override {
        _dir = scratch_.path();
        std::filesystem::create_directories(_dir);
        engine::PlayerPrefs::OpenAt(_dir / "prefs.sqlite");
        engine::FileRoots::SetResourcePath(std::filesystem::path(WRECKCREW_SOURCE_DIR) / "assets");
        engine::gui::Stage::Reset();
        engine::gui::Stage::inst().SetWindowSize(720, 1280);
        engine::Runtime::inst().ResetActiveScene("Game");
        cfg::ConfigManager::inst().Reload();
        ui::WinTool::RegisterWindows();
        _stageUpdate = engine::Runtime::inst().AddSystem(engine::Phase::AfterLateUpdate, 0, [] {
            engine::gui::Stage::inst().Update(engine::Time::deltaTime(), engine::Time::unscaledDeltaTime());
        });
    }
    void TearDown() override {
        engine::Runtime::inst().RemoveSystem(_stageUpdate);
        engine::Runtime::inst().Shutdown();
        engine::gui::Stage::Reset();
        foundation::TimeManager::ClearInvoke();
        engine::PlayerPrefs::Close();
    }
    void Tick(int frames = 1, float dt = kFrame) {
        for (int i = 0; i < frames; ++i) {
            _clock += dt;
            engine::Runtime::inst().Tick(dt, _clock);
        }
    }
    // A finger down at the object's centre and up again in the next frame.
    void Tap(const engine::gui::GObject& target) {
        const engine::Vector2 p = target.LocalToGlobal(target.size() * 0.5f);
        engine::gui::Stage::inst().TouchBegin(0, p);
        Tick();
        engine::gui::Stage::inst().TouchEnd(0, p);
        Tick();
    }

private:
    std::filesystem::path _dir;
    testing_support::TempDir scratch_{"wreckcrew-screens"};
    float _clock = 0;
    int _stageUpdate = 0;
};
