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

constexpr uint64_t kMaxStateBytes = 1 << 20;

fs::path StateFile() { return AnalyticsLog::Folder() / "upload_state.json"; }

struct LogFile {
    std::string name;
    uint64_t size = 0;
};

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
    std::error_code ec;
    if (!fs::exists(StateFile(), ec)) return sent;
    std::string text;
    if (fs::is_regular_file(StateFile(), ec) && fs::file_size(StateFile(), ec) <= kMaxStateBytes) {
        std::ifstream in(StateFile(), std::ios::binary);
        std::stringstream buffer;
        buffer << in.rdbuf();
        text = buffer.str();
    }
    auto j = engine::JsonText::ParseOrDiscarded(text);
    if (j.is_object() && j.contains("sent") && j["sent"].is_object()) {
        for (const auto& [name, bytes] : j["sent"].items())
            if (bytes.is_number_unsigned()) sent[name] = bytes.get<uint64_t>();
        return sent;
    }
    if (j.is_object() && j.contains("file") && j["file"].is_string() && j.contains("offset") &&
        j["offset"].is_number_unsigned()) {
        const std::string upTo = j["file"].get<std::string>();
        for (const LogFile& f : LogFiles())
            if (f.name < upTo) sent[f.name] = f.size;
        sent[upTo] = j["offset"].get<uint64_t>();
        return sent;
    }
    engine::Log::Warning(StateFile().string(), ": unreadable; the log is sent again from its start");
    return sent;
}

// Complete lines from `offset`, at most `maxLines`; `length` is how many bytes they take.
std::string ReadBatch(const fs::path& file, uint64_t offset, size_t maxLines, uint64_t& length) {
    std::ifstream in(file, std::ios::binary);
    in.seekg(static_cast<std::streamoff>(offset));
    std::string batch, line;
    size_t lines = 0;
    length = 0;
    while (lines < maxLines && std::getline(in, line)) {
        if (in.eof()) break;  // a line still being written has no end yet
        length += line.size() + 1;
        if (!line.empty()) {
            batch += line + "\n";
            ++lines;
        }
    }
    return batch;
}

bool ShutdownDeadlinePassed() { return SdkWorker::inst().NetworkTimeLeft(1.0) <= 0; }

}  // namespace

AnalyticsUploader::AnalyticsUploader() {
    SdkWorker::inst().AddNetworkStopHook([this] { UploadOnce(UPLOAD_TIMEOUT_SEC); });
}

std::map<std::string, uint64_t>& AnalyticsUploader::Sent() {
    if (!_sent || _sentFolder != AnalyticsLog::Folder()) {
        _sent = LoadSent();
        _sentFolder = AnalyticsLog::Folder();
    }
    return *_sent;
}

bool AnalyticsUploader::SaveSent() {
    nlohmann::json files = nlohmann::json::object();
    for (const auto& [name, bytes] : *_sent) files[name] = bytes;
    const fs::path tmp = StateFile().string() + ".tmp";
    bool saved = false;
    {
        std::ofstream out(tmp, std::ios::trunc);
        out << nlohmann::json{{"sent", files}}.dump() << "\n";
        out.flush();
        saved = static_cast<bool>(out);
    }
    std::error_code ec;
    if (saved) fs::rename(tmp, StateFile(), ec);
    saved = saved && !ec;
    if (!saved && !_saveWarned) {
        engine::Log::Warning(StateFile().string(),
                             ": cannot be saved; this run remembers what was sent, a later one may send it again");
    }
    _saveWarned = !saved;
    return saved;
}

void AnalyticsUploader::Request() {
    if (_requestPosted.exchange(true)) return;
    SdkWorker::inst().PostNetwork(0, [this] {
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
            engine::Log::Warning("analytics: ", f.name, " is shorter than what was sent of it; it is sent again");
            continue;
        }
        kept.emplace(f.name, it->second);
    }
    const bool changed = kept != sent;
    sent = std::move(kept);
    if (changed) SaveSent();
    for (const LogFile& f : files) {
        uint64_t& offset = sent[f.name];
        while (offset < f.size) {
            const double limit = SdkWorker::inst().NetworkTimeLeft(timeoutSeconds);
            if (limit <= 0) return;
            uint64_t length = 0;
            std::string batch = ReadBatch(AnalyticsLog::Folder() / f.name, offset, MAX_BATCH_LINES, length);
            if (length == 0) break;
            if (!batch.empty()) {
                auto r = foundation::BlockingHttp::Post(url, "application/x-ndjson", batch, limit, &ShutdownDeadlinePassed);
                if (!r.ok()) {
                    engine::Log::Warning("analytics upload failed (",
                                         r.transferred ? "HTTP " + std::to_string(r.status) : r.error,
                                         "); the events stay in the log");
                    ScheduleRetry();
                    return;
                }
            }
            offset += length;
            SaveSent();
        }
    }
    _backoff = 0;
}

void AnalyticsUploader::ScheduleRetry() {
    if (_retryPosted || ShutdownDeadlinePassed()) return;
    const double first = SdkSettings::Current().analytics_retry_seconds;
    _backoff = _backoff <= 0 ? first : std::min(_backoff * 2, MAX_BACKOFF_SEC);
    _retryPosted = true;
    SdkWorker::inst().PostNetwork(_backoff, [this] {
        _retryPosted = false;
        UploadOnce(UPLOAD_TIMEOUT_SEC);
    });
}

}  // namespace ThirdInnerSdk
