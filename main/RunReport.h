#pragma once
// What a run did, for `--report`: frames, time, per-level outcomes, windows opened, logged problems.
// It learns of levels from the level events and of windows from the window manager's open listener.
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "foundation/core/LevelEvents.h"

namespace wreckcrew {

class RunReport {
public:
    struct Level {
        int level = 0;
        std::string outcome = "running";  // "won", "lost" or "running"
        std::string cause;                // of a loss: "shot_down" or "touched_building"
        int roomsDestroyed = 0;
        int coins = 0;
        int coinsEarned = 0;
        float seconds = 0.0f;
        int platformHpLeft = 0;
        int roomCount = 0;
    };

    static RunReport& inst();
    RunReport(const RunReport&) = delete;
    RunReport& operator=(const RunReport&) = delete;

    // Subscribes to the level events and the window opens; once per process (again after a reset).
    void Listen();

    // A level starts: a new entry that stays "running" until it ends.
    void BeginLevel(int level);
    Level* currentLevel();
    void EndLevel(const foundation::LevelResult& result);
    // The figures so far of the level still running (at exit); it stays "running".
    void UpdateRunning(const foundation::LevelResult& soFar);
    void WindowOpened(const std::string& windowId);
    const std::vector<Level>& levels() const { return levels_; }
    const std::vector<std::string>& windows() const { return windows_; }
    int endedLevels() const;

    nlohmann::json ToJson(long long frames, double simSeconds, double wallSeconds) const;

private:
    RunReport();
    std::vector<Level> levels_;
    std::vector<std::string> windows_;
    bool listening_ = false;
};

}  // namespace wreckcrew
