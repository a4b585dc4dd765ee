/*
 * Collects records in memory and writes them to daily files in batches. Append stamps and numbers
 * a record under the lock, then posts one delayed job that calls Flush and asks the uploader to
 * send. Flush takes the whole waiting list, writes it file by file without holding the lock, and
 * puts back what failed. The sequence number comes from a saved counter checked against the logs
 * themselves, so numbering goes on across runs.
 */
#include "sdk/backend/AnalyticsLog.h"

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/BoundedFileReader.h"
#include "engine/core/FileOutput.h"
#include "engine/core/FileRoots.h"
#include "engine/core/JsonText.h"
#include "engine/core/Log.h"
#include "foundation/time/TimeUtils.h"
#include "sdk/backend/AnalyticsUploader.h"
#include "sdk/backend/InstanceId.h"
#include "sdk/backend/SdkSettings.h"
#include "sdk/backend/SdkWorker.h"

namespace ThirdInnerSdk {
namespace {

namespace fs = std::filesystem;

// The extra byte leaves room for the newline after a line of the greatest length.
constexpr std::size_t kTailBytes = engine::BoundedFileReader::kMaxLogLineBytes + 1;  // a whole record line
// The sequence file holds one number and its newline.
constexpr std::size_t kMaxSeqFileBytes = 32;
constexpr size_t kMaxScannedFiles = 1000;

fs::path SeqFile() {
    return AnalyticsLog::Folder() / "sequence";
}

// The bytes at the end of `file`, at most kTailBytes; `start` is where they begin.
std::string Tail(const fs::path& file, uint64_t& start) {
    engine::BoundedFileReader::Result tail = engine::BoundedFileReader::ReadTail(file, kTailBytes, start);
    return tail.ok() ? std::move(tail.text) : std::string();
}

// The "seq" of the last whole record of `file`, if it has one.
std::optional<uint64_t> LastSeq(const fs::path& file) {
    uint64_t start = 0;
    std::string tail = Tail(file, start);
    // Text after the last newline is a torn record and is ignored. With {"seq":4}, {"seq":5} and a
    // torn {"se, the newlines are at 9 and 19, so the nine characters from 10 are parsed and 5 is
    // returned.
    const size_t end = tail.rfind('\n');
    if (end == std::string::npos) return std::nullopt;
    // Without the test for 0, end - 1 would wrap round to the largest size_t.
    const size_t begin = end == 0 ? std::string::npos : tail.rfind('\n', end - 1);
    const auto j = engine::JsonText::ParseOrDiscarded(tail.substr(
        begin == std::string::npos ? 0 : begin + 1, end - (begin == std::string::npos ? 0 : begin + 1)));
    if (j.is_object() && j.contains("seq") && j["seq"].is_number_unsigned()) return j["seq"].get<uint64_t>();
    return std::nullopt;
}

// Cuts a last line that has no end, so that what is appended starts on a line of its own.
void TruncateTornLine(const fs::path& file) {
    uint64_t start = 0;
    const std::string tail = Tail(file, start);
    if (tail.empty() || tail.back() == '\n') return;
    const size_t end = tail.rfind('\n');
    // Turns a position in the tail into a file size: a tail starting at byte 1000 with its last
    // newline at 49 keeps 1050 bytes. A short file without a newline has start 0 and is emptied.
    const uint64_t keep = end == std::string::npos ? start : start + end + 1;
    std::error_code ec;
    fs::resize_file(file, keep, ec);
    engine::Log::Warning("AnalyticsLog: ", file.string(), " ended in a cut line; it was dropped");
}

}  // namespace

AnalyticsLog::AnalyticsLog() {
    // Flush comes first so that the upload request covers the last records too.
    SdkWorker::inst().AddStopHook([this] {
        Flush();
        AnalyticsUploader::inst().Request();
    });
}

fs::path AnalyticsLog::Folder() {
    return engine::FileRoots::PersistentDataPath() / "analytics";
}

// The first ten characters of the ISO time are the UTC day, so second 86399 belongs to the first
// epoch day's file and 86400 to the next.
std::string AnalyticsLog::FileNameFor(uint32_t utcSecond) {
    return foundation::TimeUtils::ToIsoUtc(utcSecond).substr(0, 10) + ".jsonl";
}

uint64_t AnalyticsLog::NextSeq() {
    // The files are read only on first use or when the data folder changes; after that the number
    // comes from memory.
    if (!_nextSeq || _seqFolder != Folder()) {
        // The saved counter, or past the last record written when the counter lags behind (a kill
        // between the two writes, a counter that could not be saved).
        uint64_t next = 0;
        std::error_code ec;
        const engine::BoundedFileReader::Result saved =
            engine::BoundedFileReader::Read(SeqFile(), kMaxSeqFileBytes);
        if (saved.ok()) {
            std::istringstream in(saved.text);
            unsigned long long number = 0;
            if (in >> number) next = number;
        }
        size_t scanned = 0;
        // With the error code, a folder that does not exist yet gives no entries instead of
        // throwing, and numbering starts from the saved counter or 0.
        for (const auto& e : fs::directory_iterator(Folder(), ec)) {
            if (e.path().extension() != ".jsonl" || ++scanned > kMaxScannedFiles) continue;
            // A saved counter of 40 with a last record of 57 gives 58; a counter already at 58
            // stays.
            if (auto last = LastSeq(e.path()); last && *last + 1 > next) next = *last + 1;
        }
        _nextSeq = next;
        _seqFolder = Folder();
    }
    return (*_nextSeq)++;
}

void AnalyticsLog::SaveSeq(uint64_t next) {
    // When it cannot be saved, the log's own last record still tells the next run.
    std::string ignored;
    (void)engine::FileOutput::Replace(SeqFile().string(), std::to_string(next) + "\n", ignored);
}

void AnalyticsLog::Append(const nlohmann::json& record) {
    uint32_t utc = foundation::TimeUtils::UtcSecond();
    nlohmann::json line = {{"time", foundation::TimeUtils::ToIsoUtc(utc)}, {"utc", utc}};
    // The record's own fields replace time and utc if it has them, while instance_id, seq and
    // record_id are set afterwards and win over the record's.
    line.update(record);
    const std::string instance = InstanceId::Get();
    line["instance_id"] = instance;
    bool post = false;
    {
        std::lock_guard<std::mutex> g(_lock);
        // Numbered and queued under one lock, so the waiting list stays in sequence order even
        // with several threads appending.
        const uint64_t seq = NextSeq();
        line["seq"] = seq;
        line["record_id"] = instance + "-" + std::to_string(seq);
        // Invalid UTF-8 is replaced instead of throwing, and the compact form keeps the record on
        // one line.
        _pending.emplace_back(utc, line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
        if (_pending.size() > MAX_PENDING) {
            _pending.erase(_pending.begin());
            if (_dropped++ == 0)
                engine::Log::Warning(
                    "AnalyticsLog: the log cannot be written and ", MAX_PENDING,
                    " records wait; the oldest are dropped (counted when writing works again)");
        }
        // Only the first record of a batch posts a job; later ones join it until Flush clears the
        // flag.
        post = !_flushPosted;
        _flushPosted = true;
    }
    if (post)
        SdkWorker::inst().PostDelayed(SdkSettings::Current().analytics_batch_seconds, [this] {
            Flush();
            AnalyticsUploader::inst().Request();
        });
}

void AnalyticsLog::Flush() {
    std::vector<std::pair<uint32_t, std::string>> batch;
    uint64_t nextSeq = 0;
    {
        std::lock_guard<std::mutex> g(_lock);
        // Swapping keeps the lock short: records appended during the write go to the fresh list
        // and post their own job.
        batch.swap(_pending);
        _flushPosted = false;
        nextSeq = _nextSeq.value_or(0);
    }
    if (batch.empty()) return;
    std::error_code ec;
    fs::create_directories(Folder(), ec);
    std::map<std::string, std::vector<std::pair<uint32_t, std::string>>> byFile;
    // A batch that spans midnight UTC is split between two files, each succeeding or failing on
    // its own.
    for (auto& entry : batch) byFile[FileNameFor(entry.first)].push_back(std::move(entry));
    std::vector<std::pair<uint32_t, std::string>> unwritten;
    for (auto& [name, lines] : byFile) {
        const auto file = Folder() / name;
        TruncateTornLine(file);
        std::string text;
        for (const auto& l : lines) text += l.second + "\n";
        std::string why;
        if (engine::FileOutput::Append(file.string(), text, why)) continue;
        engine::Log::Error("AnalyticsLog: cannot write ", file.string(), " (", why,
                           "); the events wait for the next write");
        unwritten.insert(unwritten.end(), lines.begin(), lines.end());
    }
    // Saved as soon as one file was written. The number was read along with the batch, so it lies
    // past every record in it.
    if (unwritten.size() < batch.size()) SaveSeq(nextSeq);
    std::lock_guard<std::mutex> g(_lock);
    if (unwritten.empty()) {
        if (_dropped > 0)
            engine::Log::Warning("AnalyticsLog: ", _dropped,
                                 " records were dropped while the log could not be written");
        _dropped = 0;
        return;
    }
    // Failed records go back ahead of newer ones, so trimming from the front removes the oldest.
    // No retry is posted here; the next Append or the stop hook brings the next write.
    _pending.insert(_pending.begin(), unwritten.begin(), unwritten.end());
    if (_pending.size() > MAX_PENDING) {
        // With 9998 records returned and 5 new ones waiting, the list holds 10003 and the 3 oldest
        // go.
        const size_t excess = _pending.size() - MAX_PENDING;
        _pending.erase(_pending.begin(), _pending.begin() + static_cast<std::ptrdiff_t>(excess));
        _dropped += excess;
    }
}

size_t AnalyticsLog::pendingCount() const {
    std::lock_guard<std::mutex> g(_lock);
    return _pending.size();
}

}  // namespace ThirdInnerSdk
