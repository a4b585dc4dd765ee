#pragma once
// Shared by the benchmarks that play the game headless with the bot: a fresh process's state (so that
// each benchmark plays the first levels, whatever ran before it), quiet logs, preferences in a scratch
// file, the level table checked, the game's windows and the stage's update, the run report, the bot on
// and a fixed seed.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/gui/Stage.h"
#include "game/config/ConfigManager.h"
#include "main/RunReport.h"
#include "main/bot/AutoPlay.h"
#include "ui/framework/WinTool.h"

namespace bench {

// Returns the scratch preferences file, or an empty path (with the benchmark skipped) on a bad table.
inline std::filesystem::path StartBotRun(benchmark::State& state, const char* prefsName) {
    engine::ProcessState::inst().Reset();
    engine::Log::SetPrintLevel(engine::LogLevel::None);
    auto prefs = std::filesystem::temp_directory_path() / prefsName;
    std::filesystem::remove(prefs);
    engine::PlayerPrefs::OpenAt(prefs);
    std::string error;
    if (!cfg::ConfigManager::Validate(error)) {
        state.SkipWithError(error.c_str());
        return {};
    }
    // As the runner does: the windows the bot's level driver waits for, and the report of levels.
    ui::WinTool::RegisterWindows();
    // The bot plays through the screens' buttons: the stage must take its touches every frame.
    engine::Runtime::inst().AddSystem(engine::Phase::AfterLateUpdate, 0, [] {
        engine::gui::Stage::inst().Update(engine::Time::deltaTime(), engine::Time::unscaledDeltaTime());
    });
    wreckcrew::RunReport::inst().Listen();
    wreckcrew::AutoPlay::Enable(true);
    engine::Random::InitState(1);
    return prefs;
}

}  // namespace bench
