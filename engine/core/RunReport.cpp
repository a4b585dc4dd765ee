/*
 * Keeps a record of one run, its levels in the order played and the windows opened, and turns it
 * into a JSON object together with the log's error and warning counts. A level is open while its
 * outcome reads "running".
 */
#include "engine/core/RunReport.h"

#include "engine/core/Log.h"

namespace engine {

RunReport& RunReport::inst() {
    static RunReport r;
    return r;
}

void RunReport::BeginLevel(int level) {
    Level l;
    l.level = level;
    levels_.push_back(l);
}

// Just the last entry can be current. The pointer leads into levels_, so the next BeginLevel may
// invalidate it.
RunReport::Level* RunReport::currentLevel() {
    if (levels_.empty() || levels_.back().outcome != "running") return nullptr;
    return &levels_.back();
}

void RunReport::EndLevel(const std::string& outcome) {
    // With another outcome stored there is no current level, so a second end changes nothing.
    if (Level* l = currentLevel()) l->outcome = outcome;
}

void RunReport::WindowOpened(const std::string& windowId) { windows_.push_back(windowId); }

int RunReport::endedLevels() const {
    int n = 0;
    for (const Level& l : levels_) n += l.outcome != "running";
    return n;
}

nlohmann::json RunReport::ToJson(long long frames, double simSeconds, double wallSeconds) const {
    nlohmann::json j;
    j["frames"] = frames;
    j["simulated_seconds"] = simSeconds;
    j["wall_seconds"] = wallSeconds;
    nlohmann::json levels = nlohmann::json::array();
    for (const Level& l : levels_) {
        levels.push_back({{"level", l.level},
                          {"outcome", l.outcome},
                          {"rooms_destroyed", l.roomsDestroyed},
                          {"coins", l.coins},
                          {"seconds", l.seconds}});
    }
    j["levels"] = std::move(levels);
    j["windows"] = windows_;
    j["errors"] = Log::ErrorCount();
    j["warnings"] = Log::WarningCount();
    return j;
}

}  // namespace engine
