// Frame times of level 1 played by the bot and drawn every frame offscreen at 540×960 (and at a tall
// phone's 1080×2400: `--benchmark_filter=2400`), as a player's
// window would draw it (the scene, then the HUD), with the GL work finished inside each frame. Run with
// LP_NUM_THREADS=N to give llvmpipe N threads. Counters: fps (frames over the summed frame times) and
// the 99th-percentile frame time.
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/BotRun.h"
#include "engine/core/Application.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/scene3d/Screen.h"
#include "main/FramePresenter.h"

namespace {

void BM_LevelFramesOffscreen(benchmark::State& state) {
    const int width = static_cast<int>(state.range(0)), height = static_cast<int>(state.range(1));
    auto prefs = bench::StartBotRun(state, "wreckcrew_bench_frames_prefs.sqlite");
    if (prefs.empty()) return;
    std::string error;
    auto presenter = wreckcrew::FramePresenter::CreateOffscreen(width, height, &error);
    if (!presenter) return state.SkipWithError(error.c_str());
    // Drawn as a window draws: every animator writes its bones; decodes are awaited so runs repeat.
    engine::Application::setHeadless(false);
    engine::Resources::SetWaitForDecodes(true);
    engine::gui::Stage::inst().SetWindowSize(static_cast<float>(width), static_cast<float>(height));
    presenter->drawOverlay = [](engine::DrawList2D& list, float, float) {
        engine::gui::Stage::inst().Draw(list);
    };
    const float dt = 1.0f / 60.0f;
    std::vector<double> frameMs;
    for (auto _ : state) {
        engine::SceneManager::LoadSceneNow("Game");
        int endedBefore = wreckcrew::RunReport::inst().endedLevels();
        double levelStart = engine::Time::time();
        while (wreckcrew::RunReport::inst().endedLevels() == endedBefore &&
               engine::Time::time() - levelStart < 600) {
            auto start = std::chrono::steady_clock::now();
            engine::Runtime::inst().Tick(dt, static_cast<float>(engine::Time::realtimeSinceStartup() + dt));
            presenter->Draw();
            glFinish();
            frameMs.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        }
    }
    double total = 0;
    for (double ms : frameMs) total += ms;
    std::sort(frameMs.begin(), frameMs.end());
    if (!frameMs.empty()) {
        state.counters["frames"] = static_cast<double>(frameMs.size());
        state.counters["fps"] = 1000.0 * static_cast<double>(frameMs.size()) / total;
        state.counters["p50_ms"] = frameMs[frameMs.size() / 2];
        state.counters["p99_ms"] = frameMs[std::min(frameMs.size() - 1, frameMs.size() * 99 / 100)];
    }
    presenter.reset();
    engine::PlayerPrefs::Close();
    std::filesystem::remove(prefs);
}
BENCHMARK(BM_LevelFramesOffscreen)
    ->Args({540, 960})
    ->Args({1080, 2400})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
}  // namespace

BENCHMARK_MAIN();
