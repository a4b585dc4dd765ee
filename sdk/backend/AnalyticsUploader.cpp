/*
 * Walks the daily log files in date order from a saved position and posts their complete lines in
 * batches. The position is a file name and a byte offset; everything before it counts as sent. A
 * failed request ends the walk and schedules another with a growing delay. Only files are read, so
 * records still queued in AnalyticsLog must be flushed first to be included.
 */
#include "sdk/backend/AnalyticsUploader.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/JsonText.h"
#include "engine/core/Log.h"
#include "foundation/net/BlockingHttp.h"
#include "sdk/backend/AnalyticsLog.h"
#include "sdk/backend/SdkSettings.h"
#include "sdk/backend/SdkWorker.h"

namespace ThirdInnerSdk {
namespace {

namespace fs = std::filesystem;

struct Position {
    std::string file;
    uint64_t offset = 0;
};

fs::path StateFile() { return AnalyticsLog::Folder() / "upload_state.json"; }

Position LoadPosition() {
    Position p;
    std::ifstream in(StateFile());
    if (!in) return p;
    std::stringstream text;
    text << in.rdbuf();
    auto j = engine::JsonText::ParseOrDiscarded(text.str());
    if (j.is_object() && j.contains("file") && j["file"].is_string() && j.contains("offset") &&
        j["offset"].is_number_unsigned()) {
        p.file = j["file"].get<std::string>();
        p.offset = j["offset"].get<uint64_t>();
    } else {
        // A missing state file is a normal first run and returns earlier without a warning; only
        // bad content gets here.
        engine::Log::Warning(StateFile().string(), ": unreadable; the log is sent again from its start");
    }
    return p;
}

void SavePosition(const Position& p) {
    // The new state is written beside the old one and renamed over it, so a run cut off while
    // writing leaves the old position readable. The inner block closes the stream before the
    // rename.
    const fs::path tmp = StateFile().string() + ".tmp";
    {
        std::ofstream out(tmp, std::ios::trunc);
        out << nlohmann::json{{"file", p.file}, {"offset", p.offset}}.dump() << "\n";
        if (!out) return;
    }
    std::error_code ec;
    fs::rename(tmp, StateFile(), ec);
}

std::vector<std::string> LogFiles() {
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(AnalyticsLog::Folder(), ec))
        if (e.path().extension() == ".jsonl") names.push_back(e.path().filename().string());
    // Directory order is unspecified. The names begin with year, month and day, so text order is
    // date order, which the comparisons in UploadOnce rely on.
    std::sort(names.begin(), names.end());
    return names;
}

// Complete lines from `offset`, at most `maxLines`; `length` is how many bytes they take.
std::string ReadBatch(const fs::path& file, uint64_t offset, size_t maxLines, uint64_t& length) {
    std::ifstream in(file, std::ios::binary);
    in.seekg(static_cast<std::streamoff>(offset));
    std::string batch, line;
    size_t lines = 0;
    length = 0;
    while (lines < maxLines && std::getline(in, line)) {
        // For the content "a\nbc" the first line takes 2 bytes; "bc" meets the end without a
        // newline and is left, so the next read starts at offset 2.
        if (in.eof()) break;  // a line still being written has no end yet
        // Counts the newline, and blank lines too, although those are not sent; otherwise the
        // offset would drift from the file.
        length += line.size() + 1;
        if (!line.empty()) {
            batch += line + "\n";
            ++lines;
        }
    }
    return batch;
}

}  // namespace

void AnalyticsUploader::UploadOnce(double timeoutSeconds) {
    const std::string url = SdkSettings::Current().analytics_url;
    if (url.empty()) return;
    Position pos = LoadPosition();
    for (const std::string& name : LogFiles()) {
        if (name < pos.file) continue;
        // A later file starts at byte 0, while the saved one keeps its offset. This also works
        // when the saved file no longer exists.
        if (name > pos.file) pos = {name, 0};
        for (;;) {
            uint64_t length = 0;
            std::string batch = ReadBatch(AnalyticsLog::Folder() / name, pos.offset, MAX_BATCH_LINES, length);
            if (length == 0) break;
            // A stretch of blank lines has a length but no text, so the position moves on without
            // a request.
            if (!batch.empty()) {
                auto r = foundation::BlockingHttp::Post(url, "application/x-ndjson", batch, timeoutSeconds);
                if (!r.ok()) {
                    engine::Log::Warning("analytics upload failed (",
                                         r.transferred ? "HTTP " + std::to_string(r.status) : r.error,
                                         "); the events stay in the log");
                    ScheduleRetry();
                    return;
                }
            }
            pos.offset += length;
            // Saved after each batch, so a failure further on does not repeat those already
            // accepted.
            SavePosition(pos);
        }
    }
    _backoff = 0;
}

void AnalyticsUploader::ScheduleRetry() {
    // At most one retry waits at a time. A failure of an upload started by a flush meanwhile
    // neither adds a second nor doubles the delay.
    if (_retryPosted) return;
    const double first = SdkSettings::Current().analytics_retry_seconds;
    // With a first delay of 5 seconds the waits are 5, 10, 20, 40, 60 and then 60 again, until a
    // walk without failure resets them.
    _backoff = _backoff <= 0 ? first : std::min(_backoff * 2, MAX_BACKOFF_SEC);
    _retryPosted = true;
    SdkWorker::inst().PostDelayed(_backoff, [this] {
        // Cleared before the upload, or a new failure in it could not schedule the next retry.
        _retryPosted = false;
        UploadOnce(UPLOAD_TIMEOUT_SEC);
    });
}

}  // namespace ThirdInnerSdk
