#include "main/EventsCommand.h"

#include <algorithm>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/BoundedFileReader.h"
#include "engine/core/FileRoots.h"
#include "engine/core/JsonText.h"
#include "main/ExitCodes.h"
#include "sdk/backend/AnalyticsLog.h"

namespace wreckcrew {
namespace {

std::string Text(const nlohmann::json& v) { return v.is_string() ? v.get<std::string>() : v.dump(); }

// One log line as text; false when it is not a record of the log.
bool Format(const std::string& line, std::string& out) {
    auto j = engine::JsonText::ParseOrDiscarded(line);
    if (!j.is_object() || !j.contains("time")) return false;
    out = Text(j["time"]) + "  " + (j.contains("source") ? Text(j["source"]) : "?") + "  ";
    if (j.contains("user_property")) {
        out += "user_property " + Text(j["user_property"]) + "=" + (j.contains("value") ? Text(j["value"]) : "");
        return true;
    }
    if (!j.contains("event")) return false;
    out += Text(j["event"]);
    if (j.contains("value") && j["value"].is_number() && j["value"].get<double>() != 0) out += " value=" + Text(j["value"]);
    if (j.contains("params") && j["params"].is_array()) {
        for (const auto& p : j["params"]) {
            if (!p.is_object()) continue;
            out += " " + (p.contains("name") ? Text(p["name"]) : "?") + "=" + (p.contains("value") ? Text(p["value"]) : "");
        }
    }
    return true;
}

}  // namespace

int RunEventsCommand(const Options& o) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path dataFolder = engine::FileRoots::PersistentDataPath();
    if (fs::exists(dataFolder, ec) && !fs::is_directory(dataFolder, ec)) {
        std::fprintf(stderr, "wreckcrew: data folder %s is not a folder\n", dataFolder.string().c_str());
        return kExitDataFolderUnusable;
    }
    const fs::path folder = ThirdInnerSdk::AnalyticsLog::Folder();
    std::vector<fs::path> files;
    fs::directory_iterator it(folder, ec);
    if (ec && ec != std::errc::no_such_file_or_directory) {
        std::fprintf(stderr, "wreckcrew: cannot read %s: %s\n", folder.string().c_str(), ec.message().c_str());
        return kExitDataFolderUnusable;
    }
    for (; !ec && it != fs::directory_iterator(); it.increment(ec))
        if (it->path().extension() == ".jsonl") files.push_back(it->path());
    std::sort(files.begin(), files.end());
    const size_t tail = o.eventsTail ? static_cast<size_t>(*o.eventsTail) : SIZE_MAX;
    std::deque<std::string> shown;
    int bad = 0;
    using engine::BoundedFileReader;
    for (const auto& file : files) {
        std::string text, error;
        size_t longLines = 0;
        auto onLine = [&](std::string_view line, long long n) {
            if (line.empty()) return;
            if (!Format(std::string(line), text)) {
                std::fprintf(stderr, "%s:%lld: not an event record\n", file.string().c_str(), n);
                ++bad;
                return;
            }
            shown.push_back(text);
            if (shown.size() > tail) shown.pop_front();
        };
        if (!BoundedFileReader::ForEachLine(file, BoundedFileReader::kMaxLogBytes, BoundedFileReader::kMaxLogLineBytes,
                                            onLine, longLines, error)) {
            std::fprintf(stderr, "wreckcrew: skipped %s\n", error.c_str());
            ++bad;
            continue;
        }
        if (longLines) {
            std::fprintf(stderr, "%s: %zu lines longer than %zu bytes skipped\n", file.string().c_str(), longLines,
                         BoundedFileReader::kMaxLogLineBytes);
            ++bad;
        }
    }
    if (files.empty()) std::fprintf(stderr, "no events logged in %s\n", folder.string().c_str());
    for (const auto& s : shown) std::printf("%s\n", s.c_str());
    return bad ? 1 : 0;
}

}  // namespace wreckcrew
