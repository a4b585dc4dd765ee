/*
 * Records a run while it is played. Begin notes the starting conditions and starts the input log
 * and a background hash of the assets; Write, called at each level's end, adds the steps, levels
 * and events so far and saves the whole replay to the same file. CheckpointDue tells when enough
 * time has passed and new input has come in for a further write. The first good write also trims
 * the folder of old runs.
 */
#include "main/replay/ReplayRecorder.h"

#include <unistd.h>

#include <algorithm>
#include <ctime>
#include <system_error>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/FileRoots.h"
#include "engine/core/InputLog.h"
#include "engine/core/Log.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Time.h"
#include "foundation/time/SystemClock.h"
#include "main/RunReport.h"
#include "main/replay/AssetHash.h"
#include "ui/localisation/LangueTool.h"

namespace wreckcrew {
namespace {
// These spellings are the ones ReadMeta accepts and RestorePrefs tests for.
std::string TypeName(engine::PlayerPrefs::Type t) {
    switch (t) {
        case engine::PlayerPrefs::Type::Int:
            return "int";
        case engine::PlayerPrefs::Type::Float:
            return "float";
        default:
            return "string";
    }
}

// Names sort in the order the runs started: the UTC time, then the process.
std::string FileName(double utc) {
    // Fractions of a second are cut off. A start at 0 in process 321 gives a name beginning
    // "19700101-000000-321".
    const auto seconds = static_cast<std::time_t>(utc);
    std::tm tm{};
    gmtime_r(&seconds, &tm);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &tm);
    return std::string(stamp) + "-" + std::to_string(::getpid()) + ReplayRecorder::EXTENSION;
}
}  // namespace

ReplayRecorder::~ReplayRecorder() {
    // The event would otherwise go on calling a destroyed recorder.
    if (begun_) foundation::LevelEvents::LEVEL_END -= {this, &ReplayRecorder::OnLevelEnd};
}

void ReplayRecorder::Begin(const Options& o, const std::filesystem::path& folder) {
    replay_ = Replay{};
    replay_.gameVersion = engine::Application::version();
    // Hashing reads every asset file, so it runs beside the game. The root is copied into the
    // lambda, and later path changes do not reach it.
    assetHash_ = std::async(std::launch::async,
                            [root = engine::FileRoots::ResourcePath()] { return AssetHash::Of(root); });
    replay_.seed = o.seed;
    replay_.lang = ui::LangueTool::GetSystemDefaultLangue();
    replay_.country = o.country;
    replay_.windowWidth = o.windowWidth;
    replay_.windowHeight = o.windowHeight;
    replay_.scene = o.scene;
    replay_.preloadSeconds = o.preloadSeconds;
    replay_.startUtc = foundation::SystemClock::UtcNowSeconds();
    replay_.showsFrames = o.showsFrames.value_or(true);
    replay_.dev = o.dev;
    replay_.inputBy = o.autoplay || o.levels ? "bot" : "player";
    for (const engine::PlayerPrefs::Entry& e : engine::PlayerPrefs::Entries())
        replay_.prefs.push_back({e.key, TypeName(e.type), e.value});
    folder_ = folder;
    file_ = folder / FileName(replay_.startUtc);
    engine::InputLog::StartRecording(RESERVED_EVENTS);
    lastWrite_ = std::chrono::steady_clock::now();
    eventsWritten_ = 0;
    // A second Begin must not subscribe again, or each level's end would write the replay twice.
    if (!begun_) foundation::LevelEvents::LEVEL_END += {this, &ReplayRecorder::OnLevelEnd};
    begun_ = true;
}

void ReplayRecorder::OnLevelEnd(const foundation::LevelResult& /*result*/) {
    Write();
}

bool ReplayRecorder::CheckpointDue() const {
    // Compares the number of events, so a run without new input is not due again however long it
    // waits.
    return begun_ && engine::InputLog::events().size() != eventsWritten_ &&
           std::chrono::steady_clock::now() - lastWrite_ >= checkpointEvery_;
}

void ReplayRecorder::Write() {
    if (!begun_) return;
    // Blocks until the hash is ready, on the first write only: get() leaves the future invalid,
    // and later writes keep the stored digest.
    if (assetHash_.valid()) replay_.assetHash = assetHash_.get();
    // Set before saving, so after a failed write CheckpointDue also waits a full interval.
    lastWrite_ = std::chrono::steady_clock::now();
    eventsWritten_ = engine::InputLog::events().size();
    replay_.steps = static_cast<uint32_t>(engine::Time::frameCount());
    replay_.levels.clear();
    for (const RunReport::Level& l : RunReport::inst().levels())
        replay_.levels.push_back({l.level, l.outcome, l.roomsDestroyed, l.coins, l.seconds});
    replay_.events = engine::InputLog::events();

    std::error_code ec;
    std::filesystem::create_directories(folder_, ec);
    // A new file replaces the old one whole, so a failed write leaves the last good replay.
    const std::filesystem::path partial = file_.string() + ".part";
    std::string why;
    bool ok = !ec && ReplayFile::Save(partial.string(), replay_, why);
    if (ec) why = ec.message();
    if (ok) {
        std::filesystem::rename(partial, file_, ec);
        if (ec) ok = false, why = ec.message();
    }
    if (!ok) {
        std::filesystem::remove(partial, ec);
        if (!warned_) engine::Log::Warning("replay not written to ", file_.string(), ": ", why);
        warned_ = true;
        return;
    }
    if (!trimmed_) TrimRing();
    trimmed_ = true;
}

void ReplayRecorder::TrimRing() const {
    std::error_code ec;
    std::vector<std::filesystem::path> runs;
    for (std::filesystem::directory_iterator it(folder_, ec), end; !ec && it != end; it.increment(ec))
        if (it->path().extension() == EXTENSION && it->is_regular_file(ec)) runs.push_back(it->path());
    if (runs.size() <= KEEP) return;
    std::sort(runs.begin(), runs.end());
    // Names start with the UTC time, so the front of the sorted list is the oldest. With KEEP + 3
    // runs, i takes 0, 1 and 2. The current file is spared even if a clock set back sorts it
    // there.
    for (size_t i = 0; i + KEEP < runs.size(); ++i)
        if (runs[i] != file_) std::filesystem::remove(runs[i], ec);
}

}  // namespace wreckcrew
