#pragma once
// One recorded run: what it started from and the input it received, step by step. The file is a short
// header and a zlib stream (docs/REPLAYS.md has the layout); reading checks every length and value,
// and a damaged file is refused with the place named.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/InputLog.h"

namespace wreckcrew {

struct ReplayPref {
    std::string key;
    std::string type;  // "int", "float" or "string"
    std::string value;
    bool operator==(const ReplayPref&) const = default;
};

struct ReplayLevel {
    int level = 0;
    std::string outcome;
    int roomsDestroyed = 0;
    int coins = 0;
    float seconds = 0;
    bool operator==(const ReplayLevel&) const = default;
};

struct Replay {
    static constexpr uint32_t FORMAT = 1;

    std::string gameVersion;
    std::string assetHash;
    uint64_t seed = 1;
    std::string lang;
    std::string country;
    int windowWidth = 540, windowHeight = 960;
    std::string scene = "Preload";
    float preloadSeconds = 0;
    // Wall clock (UTC seconds) at the first step; a replay's clock starts there and runs with the steps.
    double startUtc = 0;
    // The development aids were on (their overlay's clicks flip the level's switches).
    bool dev = false;
    // Whether the run simulated in full what only shows (it drew its frames).
    bool showsFrames = true;
    // Who gave the input: "player", or "bot" (the bot and the level driver).
    std::string inputBy = "player";
    // The preferences the run started from, as the store held them.
    std::vector<ReplayPref> prefs;
    // The steps the run lasted, and the levels it played (what a replay must give again).
    uint32_t steps = 0;
    std::vector<ReplayLevel> levels;
    std::vector<engine::InputEvent> events;

    bool operator==(const Replay&) const = default;
};

class ReplayFile {
public:
    // Bounds that no genuine run comes near; a file past them is refused, not allocated for.
    static constexpr size_t MAX_FILE_BYTES = 16u << 20;
    static constexpr size_t MAX_PAYLOAD_BYTES = 64u << 20;

    static std::string Encode(const Replay& replay);
    // False with `error` naming the place ("header", "metadata: ...", "event 12: ...").
    static bool Decode(const std::string& bytes, Replay& out, std::string& error);

    static bool Save(const std::string& path, const Replay& replay, std::string& error);
    static bool Load(const std::string& path, Replay& out, std::string& error);
};

}  // namespace wreckcrew
