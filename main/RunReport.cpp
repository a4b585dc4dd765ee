/*
 * Collects what happens in a run and turns it into JSON on request. Listen subscribes to the level
 * and window events; BeginLevel appends an entry, and EndLevel and UpdateRunning fill in the last
 * one through currentLevel while it is still running. One instance serves the whole process, and a
 * process reset empties it for the next run.
 */
#include "main/RunReport.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "ui/framework/WindowManager.h"

namespace wreckcrew {

using engine::Log;

RunReport& RunReport::inst() {
    // Lives until the process exits, so the `this` held by the reset hook and the listeners stays
    // valid during a run.
    static RunReport r;
    return r;
}

RunReport::RunReport() {
    // The events it listens to lose their listeners in a process reset; the next run listens again.
    engine::ProcessState::inst().OnReset({}, [this] {
        levels_.clear();
        windows_.clear();
        listening_ = false;
    });
}

void RunReport::Listen() {
    // A second subscription would record each level and window twice.
    if (listening_) return;
    listening_ = true;
    foundation::LevelEvents::LEVEL_BEGIN += [this](int level) { BeginLevel(level); };
    foundation::LevelEvents::LEVEL_END += [this](const foundation::LevelResult& r) { EndLevel(r); };
    ui::WindowManager::AddOpenListener(
        [this](ui::WindowId id, const std::vector<std::any>& /*values*/) { WindowOpened(ui::ToString(id)); });
}

void RunReport::BeginLevel(int level) {
    Level l;
    l.level = level;
    levels_.push_back(l);
}

RunReport::Level* RunReport::currentLevel() {
    // Only the last entry counts as current. The pointer is good until the next BeginLevel, whose
    // push_back may move the entries.
    if (levels_.empty() || levels_.back().outcome != "running") return nullptr;
    return &levels_.back();
}

namespace {
// Leaves the outcome alone, so UpdateRunning can refresh the figures without ending the level;
// EndLevel sets it afterwards.
void Take(RunReport::Level& l, const foundation::LevelResult& result) {
    l.cause = result.cause;
    l.roomsDestroyed = result.roomsDestroyed;
    l.coins = result.coins;
    l.coinsEarned = result.coinsEarned;
    l.seconds = result.seconds;
    l.platformHpLeft = result.platformHpLeft;
    l.roomCount = result.roomCount;
}
}  // namespace

void RunReport::EndLevel(const foundation::LevelResult& result) {
    Level* l = currentLevel();
    // An end with no running level is dropped, so a repeated end keeps the first result.
    if (!l) return;
    Take(*l, result);
    l->outcome = result.outcome;
}

void RunReport::UpdateRunning(const foundation::LevelResult& soFar) {
    if (Level* l = currentLevel()) Take(*l, soFar);
}

void RunReport::WindowOpened(const std::string& windowId) {
    windows_.push_back(windowId);
}

int RunReport::endedLevels() const {
    int n = 0;
    // The comparison adds 0 or 1: won, lost, running gives 2.
    for (const Level& l : levels_) n += l.outcome != "running";
    return n;
}

nlohmann::json RunReport::ToJson(long long frames, double simSeconds, double wallSeconds) const {
    nlohmann::json j;
    j["frames"] = frames;
    j["simulated_seconds"] = simSeconds;
    j["wall_seconds"] = wallSeconds;
    // Made an array explicitly, so a run without levels reports [] and not null.
    nlohmann::json levels = nlohmann::json::array();
    for (const Level& l : levels_) {
        levels.push_back({{"level", l.level},
                          {"outcome", l.outcome},
                          {"cause", l.cause.empty() ? nlohmann::json(nullptr) : nlohmann::json(l.cause)},
                          {"rooms_destroyed", l.roomsDestroyed},
                          {"room_count", l.roomCount},
                          {"coins", l.coins},
                          {"coins_earned", l.coinsEarned},
                          {"seconds", l.seconds},
                          {"platform_hp_left", l.platformHpLeft}});
    }
    j["levels"] = std::move(levels);
    j["windows"] = windows_;
    j["errors"] = Log::ErrorCount();
    j["warnings"] = Log::WarningCount();
    return j;
}

}  // namespace wreckcrew
