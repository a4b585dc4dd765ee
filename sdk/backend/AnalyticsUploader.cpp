/*
 * Uploads the analytics log to a collector in batches of complete lines, remembering per file how
 * many bytes are done. UploadOnce compares the files on disk with the saved positions, then walks
 * them in name order: ReadBatch cuts a batch, the POST sends it, and the position moves and is
 * saved only after that. Request, the retry timer and the network stop hook all lead to
 * UploadOnce. Except for the atomic _requestPosted, the members have no lock, so they must be
 * touched on the network lane alone.
 */
#include "sdk/backend/AnalyticsUploader.h"

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string_view>
#include <vector>

#include "engine/core/BoundedFileReader.h"
#include "engine/core/FileOutput.h"
#include "engine/core/JsonText.h"
#include "engine/core/Log.h"
#include "foundation/net/BlockingHttp.h"
#include "sdk/backend/AnalyticsLog.h"
#include "sdk/backend/SdkSettings.h"
#include "sdk/backend/SdkWorker.h"

namespace ThirdInnerSdk {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kMaxStateBytes = engine::BoundedFileReader::kMaxSettingsBytes;

fs::path StateFile() {
    return AnalyticsLog::Folder() / "upload_state.json";
}

struct LogFile {
    std::string name;
    uint64_t size = 0;
};

// Sorted by name because directory order is unspecified and UploadOnce sends in this order. A
// folder that cannot be opened gives an empty list, because the iterator then starts at its end.
std::vector<LogFile> LogFiles() {
    std::vector<LogFile> files;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(AnalyticsLog::Folder(), ec)) {
        if (e.path().extension() != ".jsonl" || !e.is_regular_file(ec)) continue;
        files.push_back({e.path().filename().string(), static_cast<uint64_t>(e.file_size(ec))});
    }
    std::sort(files.begin(), files.end(), [](const LogFile& a, const LogFile& b) { return a.name < b.name; });
    return files;
}

// The state as stored: {"sent": {file: bytes}}; the older {"file", "offset"} means every file before
// "file" was sent whole.
std::map<std::string, uint64_t> LoadSent() {
    std::map<std::string, uint64_t> sent;
    const engine::BoundedFileReader::Result text =
        engine::BoundedFileReader::Read(StateFile(), kMaxStateBytes);
    if (text.status == engine::BoundedFileReader::Status::Missing) return sent;
    if (!text.ok()) {
        engine::Log::Warning("cannot read ", text.error, "; the log is sent again from its start");
        return sent;
    }
    auto j = engine::JsonText::ParseOrDiscarded(text.text);
    if (j.is_object() && j.contains("sent") && j["sent"].is_object()) {
        // An entry that is not an unsigned number is dropped, so that file alone starts again from
        // 0 while the others keep their positions.
        for (const auto& [name, bytes] : j["sent"].items())
            if (bytes.is_number_unsigned()) sent[name] = bytes.get<uint64_t>();
        return sent;
    }
    if (j.is_object() && j.contains("file") && j["file"].is_string() && j.contains("offset") &&
        j["offset"].is_number_unsigned()) {
        const std::string upTo = j["file"].get<std::string>();
        // With files a (500 bytes), b and c, the state {"file": b, "offset": 120} becomes a = 500
        // and b = 120; c gets no entry and is read from 0.
        for (const LogFile& f : LogFiles())
            if (f.name < upTo) sent[f.name] = f.size;
        sent[upTo] = j["offset"].get<uint64_t>();
        return sent;
    }
    engine::Log::Warning(StateFile().string(), ": unreadable; the log is sent again from its start");
    return sent;
}

// Complete lines from `offset`, at most `maxLines`; `length` is how many bytes they take. A line longer
// than any record is passed over in pieces, never held whole, and not sent.
std::string ReadBatch(const fs::path& file, uint64_t offset, size_t maxLines, uint64_t& length) {
    using engine::BoundedFileReader;
    constexpr size_t kPiece = BoundedFileReader::kMaxLogLineBytes + 1;  // a whole record line and its end
    std::string batch;
    size_t lines = 0;
    length = 0;
    uint64_t overlong = 0;  // bytes of a too long line read so far; they count once its end is found
    while (lines < maxLines) {
        // Each read starts after the lines already taken and after the part of an overlong line
        // already passed over, so memory holds one piece besides the batch.
        const BoundedFileReader::Result piece =
            BoundedFileReader::ReadRange(file, offset + length + overlong, kPiece);
        if (!piece.ok() || piece.text.empty()) break;
        std::string_view rest = piece.text;
        uint64_t used = 0;
        for (size_t end; lines < maxLines && (end = rest.find('\n')) != std::string_view::npos;) {
            const std::string_view line = rest.substr(0, end);
            // The first line end after skipped pieces closes the overlong line. If kPiece were
            // 100, a line of 250 bytes would take two full pieces (overlong = 200) and an end at
            // 50 in the third: 250 is reported, and used grows by 200 + 51.
            if (overlong > 0) {
                engine::Log::Warning(file.string(), ": a line of ", overlong + end,
                                     " bytes is not a record; not sent");
                used += overlong;
                overlong = 0;
            } else if (!line.empty()) {
                batch.append(line).push_back('\n');
                ++lines;
            }
            // Empty lines are not sent, but their bytes count here, so the position moves past
            // them.
            used += end + 1;
            rest.remove_prefix(end + 1);
        }
        length += used;
        // The tail after the last line end is not in length, so the next read begins with it.
        if (used > 0) continue;
        // No line ends here: the last line is still being written, or it is longer than any record.
        if (piece.text.size() < kPiece) break;
        // This stays out of length until the line's end is found. If the file ends first, the
        // caller's position remains at the start of that line.
        overlong += piece.text.size();
    }
    return batch;
}

// The limit 1.0 is just a positive number: without a deadline it comes back unchanged, and once
// the deadline has passed the answer is 0.
bool ShutdownDeadlinePassed() {
    return SdkWorker::inst().NetworkTimeLeft(1.0) <= 0;
}

}  // namespace

// The hook gives lines written at the very end of a run one more try before the network lane ends.
AnalyticsUploader::AnalyticsUploader() {
    SdkWorker::inst().AddNetworkStopHook([this] { UploadOnce(UPLOAD_TIMEOUT_SEC); });
}

// Reloads when the data folder changes, since positions belong to the files of one folder. The
// reference is to _sent itself, so what UploadOnce changes through it is what SaveSent writes.
std::map<std::string, uint64_t>& AnalyticsUploader::Sent() {
    if (!_sent || _sentFolder != AnalyticsLog::Folder()) {
        _sent = LoadSent();
        _sentFolder = AnalyticsLog::Folder();
    }
    return *_sent;
}

// Needs _sent to be filled, so Sent must have been called before.
bool AnalyticsUploader::SaveSent() {
    nlohmann::json files = nlohmann::json::object();
    for (const auto& [name, bytes] : *_sent) files[name] = bytes;
    const std::string text = nlohmann::json{{"sent", files}}.dump() + "\n";
    std::string why;
    const bool saved = engine::FileOutput::Replace(StateFile().string(), text, why);
    if (!saved && !_saveWarned) {
        engine::Log::Warning(StateFile().string(), ": cannot be saved (", why,
                             "); this run remembers what was sent, a later one may send it again");
    }
    // Warns once per series of failures: a successful save arms the warning again.
    _saveWarned = !saved;
    return saved;
}

void AnalyticsUploader::Request() {
    if (_requestPosted.exchange(true)) return;
    SdkWorker::inst().PostNetwork(0, [this] {
        // Cleared before the upload, so a request made while it runs posts another one. Cleared
        // afterwards, lines written during the upload could be left without a request.
        _requestPosted.store(false);
        UploadOnce(UPLOAD_TIMEOUT_SEC);
    });
}

void AnalyticsUploader::UploadOnce(double timeoutSeconds) {
    const std::string url = SdkSettings::Current().analytics_url;
    if (url.empty()) return;
    std::map<std::string, uint64_t>& sent = Sent();
    const std::vector<LogFile> files = LogFiles();
    // Files that are gone need no position; a file shorter than its position was replaced.
    std::map<std::string, uint64_t> kept;
    for (const LogFile& f : files) {
        auto it = sent.find(f.name);
        if (it == sent.end()) continue;
        if (it->second > f.size) {
            engine::Log::Warning("analytics: ", f.name,
                                 " is shorter than what was sent of it; it is sent again");
            continue;
        }
        kept.emplace(f.name, it->second);
    }
    // Compared before the move empties kept; the state file is rewritten only when an entry was
    // dropped.
    const bool changed = kept != sent;
    sent = std::move(kept);
    if (changed) SaveSent();
    for (const LogFile& f : files) {
        // A file without an entry gets 0 here. The reference stays valid, as inserting into a
        // std::map does not move its other elements.
        uint64_t& offset = sent[f.name];
        while (offset < f.size) {
            const double limit = SdkWorker::inst().NetworkTimeLeft(timeoutSeconds);
            // No time is left before the shutdown deadline; the saved positions let a later run go
            // on from here.
            if (limit <= 0) return;
            uint64_t length = 0;
            std::string batch = ReadBatch(AnalyticsLog::Folder() / f.name, offset, MAX_BATCH_LINES, length);
            // No complete line could be read, so this file waits for a later upload and the next
            // one is tried.
            if (length == 0) break;
            // A batch can be empty with length above 0 when only blank or overlong lines were
            // passed; then the position moves without a POST.
            if (!batch.empty()) {
                auto r = foundation::BlockingHttp::Post(url, "application/x-ndjson", batch, limit,
                                                        &ShutdownDeadlinePassed);
                if (!r.ok()) {
                    engine::Log::Warning("analytics upload failed (",
                                         r.transferred ? "HTTP " + std::to_string(r.status) : r.error,
                                         "); the events stay in the log");
                    ScheduleRetry();
                    return;
                }
            }
            offset += length;
            // Saved after every batch, so a crash repeats at most the batch whose position was not
            // yet stored, as long as saving works.
            SaveSent();
        }
    }
    // Reached only when no transfer failed, so the next failure starts again from the first
    // interval.
    _backoff = 0;
}

// One retry is pending at a time, and a failure meanwhile does not lengthen the back-off. With a
// first interval of 1 s the waits are 1, 2, 4, 8, 16, 32 and then 60 s.
void AnalyticsUploader::ScheduleRetry() {
    if (_retryPosted || ShutdownDeadlinePassed()) return;
    const double first = SdkSettings::Current().analytics_retry_seconds;
    _backoff = _backoff <= 0 ? first : std::min(_backoff * 2, MAX_BACKOFF_SEC);
    _retryPosted = true;
    SdkWorker::inst().PostNetwork(_backoff, [this] {
        // Cleared first, because UploadOnce may fail again and must be able to schedule the next
        // retry.
        _retryPosted = false;
        UploadOnce(UPLOAD_TIMEOUT_SEC);
    });
}

}  // namespace ThirdInnerSdk
