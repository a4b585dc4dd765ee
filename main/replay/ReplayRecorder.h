#pragma once
// Records the run being played: at its start what it starts from (seed, version, language, window,
// preferences, assets), then the input of every step, written to <data>/replays/ at each level's end,
// at the run's end, and while input keeps coming at least every checkpoint interval of wall time, so
// that a crash loses no more play than that. The folder keeps the last KEEP runs. A write that fails is
// logged once and never stops the game.
#include <chrono>
#include <filesystem>
#include <future>
#include <string>

#include "foundation/core/LevelEvents.h"
#include "main/CommandLine.h"
#include "main/replay/ReplayFile.h"

namespace wreckcrew {

class ReplayRecorder {
public:
    static constexpr size_t KEEP = 20;
    // Events room for a long session before the log grows at all.
    static constexpr size_t RESERVED_EVENTS = 1u << 15;
    static constexpr const char* EXTENSION = ".wcreplay";

    static constexpr std::chrono::seconds CHECKPOINT_EVERY{10};

    explicit ReplayRecorder(std::chrono::steady_clock::duration checkpointEvery = CHECKPOINT_EVERY)
        : checkpointEvery_(checkpointEvery) {}
    ReplayRecorder(const ReplayRecorder&) = delete;
    ReplayRecorder& operator=(const ReplayRecorder&) = delete;
    ~ReplayRecorder();

    // Notes the start and begins logging input; `folder` receives the file.
    void Begin(const Options& o, const std::filesystem::path& folder);
    // Writes the run as it stands.
    void Write();
    // Input came since the last write, and the checkpoint interval has passed since it.
    bool CheckpointDue() const;
    const std::filesystem::path& file() const { return file_; }

private:
    void OnLevelEnd(const foundation::LevelResult& result);
    void TrimRing() const;

    const std::chrono::steady_clock::duration checkpointEvery_;
    std::chrono::steady_clock::time_point lastWrite_;
    size_t eventsWritten_ = 0;
    Replay replay_;
    // Digesting the assets reads every file: it runs beside the start-up and is awaited by the first write.
    std::future<std::string> assetHash_;
    std::filesystem::path folder_, file_;
    bool begun_ = false;
    bool trimmed_ = false;
    bool warned_ = false;
};

}  // namespace wreckcrew
