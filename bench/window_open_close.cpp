// Opening and closing a full-screen window whose package is loaded and whose texts' glyphs are already
// in the atlas: the window is made, its pane built from the package, laid out, shown and disposed
// again. The package (a HUD-like page of texts and buttons) is written to a temporary folder.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/core/FileRoots.h"
#include "engine/gui/GComponent.h"
#include "engine/gui/Stage.h"
#include "engine/gui/UIPackage.h"
#include "engine/render/DrawList2D.h"
#include "ui/framework/UITool.h"
#include "ui/framework/WindowExtend.h"
#include "ui/framework/WindowManager.h"

namespace {

// The package as JSON text, which Setup writes to disk. Its names tie the pieces together:
// "BenchMain" is also the file's stem and the name passed to Register, CreateObject and HasLoaded,
// and "MainFrame" is the component the pane is made from, so a rename must reach all of them. The
// three btnBuyWorker children share the button b1 through "src", each with its own title.
constexpr const char* kPackage = R"({
  "id": "bnch01", "name": "BenchMain",
  "items": [
    {"id": "b1", "name": "btnBuy", "type": "component", "size": [200, 120], "extension": "button",
     "controllers": [{"name": "button", "pages": ["up", "down"]}],
     "children": [
       {"type": "graph", "name": "bg", "size": [200, 120], "fillColor": "#3A7BD5", "relations": [{"types": ["size"]}]},
       {"type": "text", "name": "title", "size": [200, 60], "autoSize": "none", "align": "center", "fontSize": 30,
        "color": "#FFFFFF", "bold": true},
       {"type": "text", "name": "txtPrice", "xy": [0, 60], "size": [200, 60], "autoSize": "none", "align": "center",
        "fontSize": 28, "text": "120", "color": "#FFE080"}]},
    {"id": "f1", "name": "MainFrame", "type": "component", "size": [720, 1280],
     "children": [
       {"type": "graph", "name": "bg", "size": [720, 1280], "shape": "empty", "relations": [{"types": ["size"]}]},
       {"type": "text", "name": "txtCoinCount", "xy": [40, 40], "text": "12345", "fontSize": 44, "color": "#FFFFFF",
        "outline": 2, "outlineColor": "#000000"},
       {"type": "text", "name": "txtLevel", "xy": [260, 40], "size": [200, 60], "autoSize": "none", "align": "center",
        "text": "Level 12", "fontSize": 40, "color": "#FFFFFF"},
       {"type": "richtext", "name": "txtTip", "xy": [60, 900], "size": [600, 120], "autoSize": "none",
        "text": "Tap a worker to buy it[br][/br][color=#FFE080]Knock the building down![/color]", "fontSize": 30},
       {"type": "component", "name": "btnBuyWorker_1", "src": "b1", "xy": [30, 1100], "title": "Drill"},
       {"type": "component", "name": "btnBuyWorker_2", "src": "b1", "xy": [260, 1100], "title": "Bomb"},
       {"type": "component", "name": "btnBuyWorker_3", "src": "b1", "xy": [490, 1100], "title": "Hammer"}]}
  ]})";

class MainFrameWindow : public ui::WindowExtend {
public:
    MainFrameWindow() { fitType = ui::FitScreen::FullScreen; }
};

// Both benchmarks call this, and the library may enter a benchmark function several times while it
// settles the iteration count, so the static flag lets the writing, registering and warming happen
// once per process.
void Setup() {
    static bool done = false;
    if (done) return;
    done = true;
    // The process id in the name keeps two runs at the same time from sharing a folder.
    const auto dir =
        std::filesystem::temp_directory_path() / ("wreckcrew-bench-window-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "UI");
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the Open below needs the file.
    std::ofstream(dir / "UI" / "BenchMain.json") << kPackage;
    engine::FileRoots::SetResourcePath(dir);
    ui::WindowManager::Register(
        ui::WindowId::GAME_MAIN, "BenchMain", nullptr,
        [] {
            return engine::gui::UIPackage::CreateObject<engine::gui::GComponent>("BenchMain", "MainFrame");
        },
        ui::WindowInfo::WindowType::Of<MainFrameWindow>(), false);
    // Warm: the package loaded, the glyphs of every text in the atlas.
    ui::WindowManager::Open(ui::WindowId::GAME_MAIN);
    // This list is thrown away: the draw is made for what it leaves in the atlas.
    engine::DrawList2D list;
    engine::gui::Stage::inst().Draw(list);
    // Closed again so that the first measured iteration starts without the window, as the later
    // ones do.
    ui::WindowManager::Close(ui::WindowId::GAME_MAIN);
}

void BM_OpenClose(benchmark::State& state) {
    Setup();
    for (auto _ : state) {
        ui::WindowManager::Open(ui::WindowId::GAME_MAIN);
        ui::WindowManager::Close(ui::WindowId::GAME_MAIN);
    }
    // Checked after the loop, outside the timing: without the package the run is reported as an
    // error, not as a time.
    if (!ui::UITool::HasLoaded("BenchMain")) state.SkipWithError("the package did not load");
}
BENCHMARK(BM_OpenClose)->Unit(benchmark::kMicrosecond);

// The same with one drawn frame while it shows (text meshes built from the warm atlas).
void BM_OpenDrawClose(benchmark::State& state) {
    Setup();
    engine::DrawList2D list;
    for (auto _ : state) {
        ui::WindowManager::Open(ui::WindowId::GAME_MAIN);
        // One list serves all iterations, so it is emptied to hold a single frame.
        list.Clear();
        engine::gui::Stage::inst().Draw(list);
        ui::WindowManager::Close(ui::WindowId::GAME_MAIN);
    }
    // A quad is two triangles, six indices, so 600 indices count as 100 quads; the figure is the
    // last iteration's frame.
    state.counters["quads"] = static_cast<double>(list.indices.size() / 6);
}
BENCHMARK(BM_OpenDrawClose)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
