/*
 * Turns the analytics log into plain text on stdout, with complaints going to stderr.
 * RunEventsCommand checks the data folder, collects the .jsonl files of the log folder and passes
 * their lines through ReadLine and then Format. Lines that pass wait in a queue holding just the
 * wanted tail, and nothing reaches stdout until the files have all been read. A malformed line is
 * reported with its file and number and makes the exit code 1, but reading goes on.
 */
#include "main/EventsCommand.h"

#include <algorithm>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/FileRoots.h"
#include "engine/core/JsonText.h"
#include "main/DataFolderClaim.h"
#include "main/ExitCodes.h"
#include "sdk/ThirdSDK.h"

namespace wreckcrew {
namespace {

// A string comes out bare, where dump() would put quotes round it; other values are printed as
// JSON, so the number 3 gives 3.
std::string Text(const nlohmann::json& v) {
    return v.is_string() ? v.get<std::string>() : v.dump();
}

// One log line as text; false when it is not a record of the log.
bool Format(const std::string& line, std::string& out) {
    auto j = engine::JsonText::ParseOrDiscarded(line);
    // The contains checks here and below come before each lookup because operator[] on a non-const
    // object inserts a null for a missing key, and on a const one has no defined result.
    if (!j.is_object() || !j.contains("time")) return false;
    out = Text(j["time"]) + "  " + (j.contains("source") ? Text(j["source"]) : "?") + "  ";
    if (j.contains("user_property")) {
        out +=
            "user_property " + Text(j["user_property"]) + "=" + (j.contains("value") ? Text(j["value"]) : "");
        return true;
    }
    if (!j.contains("event")) return false;
    out += Text(j["event"]);
    // Zero values are left out. is_number is tested first because get<double>() throws on a
    // string.
    if (j.contains("value") && j["value"].is_number() && j["value"].get<double>() != 0)
        out += " value=" + Text(j["value"]);
    if (j.contains("params") && j["params"].is_array()) {
        for (const auto& p : j["params"]) {
            if (!p.is_object()) continue;
            out += " " + (p.contains("name") ? Text(p["name"]) : "?") + "=" +
                   (p.contains("value") ? Text(p["value"]) : "");
        }
    }
    return true;
}

constexpr size_t kMaxLine = 64 * 1024;  // far longer than any record

// The next line of `in` without its newline, at most kMaxLine bytes of it kept; `ended` tells whether
// a newline closed it (a cut last line has none). False at the end of the file.
bool ReadLine(std::istream& in, std::string& line, bool& ended, bool& tooLong) {
    line.clear();
    ended = tooLong = false;
    char c = 0;
    bool any = false;
    while (in.get(c)) {
        any = true;
        if (c == '\n') {
            ended = true;
            return true;
        }
        // An overlong line is still read to its newline, so the next call starts on a fresh line
        // and the caller's numbering holds.
        if (line.size() < kMaxLine)
            line.push_back(c);
        else
            tooLong = true;
    }
    return any;
}

}  // namespace

int RunEventsCommand(const Options& o) {
    namespace fs = std::filesystem;
    if (int code = RequireDataFolder()) return code;
    std::error_code ec;
    const fs::path dataFolder = engine::FileRoots::PersistentDataPath();
    if (fs::exists(dataFolder, ec) && !fs::is_directory(dataFolder, ec)) {
        std::fprintf(stderr, "wreckcrew: data folder %s is not a folder\n", dataFolder.string().c_str());
        return kExitDataFolderUnusable;
    }
    const fs::path folder = ThirdSdk::ThirdSDK::AnalyticsLogFolder();
    std::vector<fs::path> files;
    if (fs::exists(folder, ec) && !fs::is_directory(folder, ec)) {
        std::fprintf(stderr, "wreckcrew: %s is not a folder\n", folder.string().c_str());
        return kExitDataFolderUnusable;
    }
    // With the error_code overload a missing folder gives no entries instead of throwing, so the
    // run ends with the note below and code 0.
    for (const auto& e : fs::directory_iterator(folder, ec)) {
        if (e.path().extension() != ".jsonl") continue;
        if (e.is_regular_file(ec))
            files.push_back(e.path());
        else
            std::fprintf(stderr, "%s: not a regular file; skipped\n", e.path().string().c_str());
    }
    // Directory iteration has no set order; the sorted paths decide which file's lines are printed
    // first.
    std::sort(files.begin(), files.end());
    const size_t tail = o.eventsTail ? static_cast<size_t>(*o.eventsTail) : SIZE_MAX;
    std::deque<std::string> shown;
    int bad = 0;
    for (const auto& file : files) {
        std::ifstream in(file, std::ios::binary);
        std::string line, text;
        bool ended = false, tooLong = false;
        for (int n = 1; ReadLine(in, line, ended, tooLong); ++n) {
            if (line.empty()) continue;
            // Not counted in bad: a cut last line alone leaves the exit code at 0.
            if (!ended) {
                std::fprintf(stderr, "%s:%d: a cut last line (the game was stopped while writing); skipped\n",
                             file.string().c_str(), n);
                continue;
            }
            if (tooLong || !Format(line, text)) {
                std::fprintf(stderr, "%s:%d: not an event record\n", file.string().c_str(), n);
                ++bad;
                continue;
            }
            shown.push_back(text);
            // The tail spans all files. With a tail of 2, the third line makes the size 3 and
            // drops the first; a tail of 0 keeps none.
            if (shown.size() > tail) shown.pop_front();
        }
    }
    if (files.empty()) std::fprintf(stderr, "no events logged in %s\n", folder.string().c_str());
    for (const auto& s : shown) std::printf("%s\n", s.c_str());
    return bad ? 1 : 0;
}

}  // namespace wreckcrew
