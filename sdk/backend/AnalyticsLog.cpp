/*
 * Queues records in memory as finished lines and appends them in batches to the file of their day.
 * The first Append after a flush posts a delayed job that flushes and then uploads; later records
 * ride along with it. _lock guards the queue and the posted flag, and is not held during file
 * writing, so a slow disk does not block Append.
 */
#include "sdk/backend/AnalyticsLog.h"

#include <fstream>
#include <map>

#include <nlohmann/json.hpp>

#include "foundation/time/TimeUtils.h"
#include "engine/core/FileRoots.h"
#include "engine/core/Log.h"
#include "sdk/backend/AnalyticsUploader.h"
#include "sdk/backend/InstanceId.h"
#include "sdk/backend/SdkSettings.h"
#include "sdk/backend/SdkWorker.h"

namespace ThirdInnerSdk {
namespace {

std::string IsoTime(uint32_t utc) {
    auto t = static_cast<std::time_t>(utc);
    std::tm tm{};
    gmtime_r(&t, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y-%m-%dT%H:%M:%SZ", &tm);
    return buf;
}

}  // namespace

AnalyticsLog::AnalyticsLog() {
    // Flush comes first because the uploader reads only files. The shorter timeout limits how long
    // a silent collector can hold up the stop.
    SdkWorker::inst().AddStopHook([this] {
        Flush();
        AnalyticsUploader::inst().UploadOnce(AnalyticsUploader::STOP_TIMEOUT_SEC);
    });
}

std::filesystem::path AnalyticsLog::Folder() { return engine::FileRoots::PersistentDataPath() / "analytics"; }

// Keeps the date part: second 86400 is "1970-01-02T00:00:00Z" and gives "1970-01-02.jsonl".
std::string AnalyticsLog::FileNameFor(uint32_t utcSecond) { return IsoTime(utcSecond).substr(0, 10) + ".jsonl"; }

void AnalyticsLog::Append(const nlohmann::json& record) {
    uint32_t utc = foundation::TimeUtils::UtcSecond();
    nlohmann::json line = {{"time", IsoTime(utc)}, {"utc", utc}};
    // update overwrites equal keys, so a "time" or "utc" in the record would win over the stamp,
    // while "instance_id", set afterwards, wins over the record.
    line.update(record);
    line["instance_id"] = InstanceId::Get();
    bool post = false;
    {
        std::lock_guard<std::mutex> g(_lock);
        // Indent -1 keeps the record on one line, as the format needs. Invalid UTF-8 is replaced,
        // since dump would otherwise throw.
        _pending.emplace_back(utc, line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
        post = !_flushPosted;
        _flushPosted = true;
    }
    if (post) SdkWorker::inst().PostDelayed(SdkSettings::Current().analytics_batch_seconds, [this] {
        Flush();
        AnalyticsUploader::inst().UploadOnce(AnalyticsUploader::UPLOAD_TIMEOUT_SEC);
    });
}

void AnalyticsLog::Flush() {
    std::vector<std::pair<uint32_t, std::string>> batch;
    {
        std::lock_guard<std::mutex> g(_lock);
        batch.swap(_pending);
        _flushPosted = false;
    }
    if (batch.empty()) return;
    std::error_code ec;
    std::filesystem::create_directories(Folder(), ec);
    std::map<std::string, std::vector<std::pair<uint32_t, std::string>>> byFile;
    // Sorted by each record's own second, so a batch that spans midnight UTC is split between two
    // files.
    for (auto& entry : batch) byFile[FileNameFor(entry.first)].push_back(std::move(entry));
    std::vector<std::pair<uint32_t, std::string>> unwritten;
    for (auto& [name, lines] : byFile) {
        const auto file = Folder() / name;
        std::string text;
        for (const auto& l : lines) text += l.second + "\n";
        std::ofstream out(file, std::ios::app | std::ios::binary);
        out << text;
        out.flush();
        if (out) continue;
        engine::Log::Error("AnalyticsLog: cannot write ", file.string(), "; the events wait for the next write");
        unwritten.insert(unwritten.end(), lines.begin(), lines.end());
    }
    if (unwritten.empty()) return;
    std::lock_guard<std::mutex> g(_lock);
    // Put in front to stay ahead of records appended meanwhile. No job is posted here: they go
    // with the next flush, be it one already posted, one the next Append posts, or the stop
    // hook's.
    _pending.insert(_pending.begin(), unwritten.begin(), unwritten.end());
}

size_t AnalyticsLog::pendingCount() const {
    std::lock_guard<std::mutex> g(_lock);
    return _pending.size();
}

}  // namespace ThirdInnerSdk
