/*
 * Sends log lines to standard error and to registered listeners, and keeps the error and warning
 * totals. One shared LogState sits behind a mutex that each function touching it takes. Write does
 * the counting, printing and notifying; the once variants look up a place first and reach Write
 * just when it is not yet recorded. ReportRepeats later turns the stored repeat counts into
 * summary lines.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <map>
#include <mutex>
#include <vector>

namespace engine {
namespace {
struct LogState {
    std::mutex mutex;
    LogLevel printLevel = LogLevel::Info;
    std::vector<std::pair<int, Log::Listener>> listeners;
    int nextId = 1;
    int errors = 0;
    int warnings = 0;
    // Per place, the line written once and how often it came again; bounded, after which lines print
    // as usual.
    struct Folded {
        std::string line;
        long long repeats = 0;
    };
    // The transparent comparator lets find take a string_view without building a string for the
    // lookup.
    std::map<std::string, Folded, std::less<>> once;
};
constexpr size_t kMaxOnceLines = 4096;
LogState& State() {
    static LogState s;
    return s;
}
}  // namespace

void Log::Write(LogLevel level, std::string_view text) {
    LogState& s = State();
    std::vector<std::pair<int, Listener>> listeners;
    {
        std::lock_guard lock(s.mutex);
        if (level == LogLevel::Error) ++s.errors;
        if (level == LogLevel::Warning) ++s.warnings;
        // None is refused here because tags has no entry for it; a print level of None therefore
        // silences all printing.
        if (level >= s.printLevel && level != LogLevel::None) {
            static const char* tags[] = {"info", "warning", "error"};
            std::fprintf(stderr, "[%s] %.*s\n", tags[static_cast<int>(level)], static_cast<int>(text.size()),
                         text.data());
        }
        // The list is copied so that listeners run after the lock is released. The mutex is not
        // recursive, so a listener that logs or removes itself would otherwise deadlock.
        listeners = s.listeners;
    }
    for (auto& [id, l] : listeners) l(level, text);
}

void Log::WriteOnce(LogLevel level, std::string_view text) {
    WriteOnceAt(level, text, text);
}

void Log::WriteOnceAt(LogLevel level, std::string_view place, std::string_view text) {
    LogState& s = State();
    {
        std::lock_guard lock(s.mutex);
        if (auto it = s.once.find(place); it != s.once.end()) {
            // A repeat returns before Write, so it has to add to the totals here; a first
            // occurrence is counted by Write.
            ++it->second.repeats;
            if (level == LogLevel::Error) ++s.errors;
            if (level == LogLevel::Warning) ++s.warnings;
            return;
        }
        if (s.once.size() < kMaxOnceLines)
            s.once.emplace(std::string(place), LogState::Folded{std::string(text), 0});
    }
    Write(level, text);
}

void Log::ReportRepeats() {
    std::vector<std::pair<std::string, long long>> repeated;
    {
        std::lock_guard lock(State().mutex);
        // The summary shows the text of the first occurrence. Three identical errors print one
        // line, then "repeated 2 more times".
        for (auto& [place, folded] : State().once)
            if (folded.repeats > 0) repeated.emplace_back(folded.line, folded.repeats);
        State().once.clear();
    }
    for (auto& [line, count] : repeated)
        Write(LogLevel::Info, Concat("repeated ", count, " more times: ", line));
}

void Log::SetPrintLevel(LogLevel level) {
    std::lock_guard lock(State().mutex);
    State().printLevel = level;
}

bool Log::ParseLevel(std::string_view name, LogLevel& out) {
    if (name == "info")
        out = LogLevel::Info;
    else if (name == "warning")
        out = LogLevel::Warning;
    else if (name == "error")
        out = LogLevel::Error;
    else if (name == "none")
        out = LogLevel::None;
    else
        return false;
    return true;
}

int Log::AddListener(Listener listener) {
    std::lock_guard lock(State().mutex);
    // Ids are not reused after removal, so a stale id cannot remove a newer listener.
    int id = State().nextId++;
    State().listeners.emplace_back(id, std::move(listener));
    return id;
}

void Log::RemoveListener(int id) {
    std::lock_guard lock(State().mutex);
    auto& v = State().listeners;
    std::erase_if(v, [id](auto& p) { return p.first == id; });
}

void Log::RemoveAllListeners() {
    std::lock_guard lock(State().mutex);
    State().listeners.clear();
}

int Log::ErrorCount() {
    std::lock_guard lock(State().mutex);
    return State().errors;
}
int Log::WarningCount() {
    std::lock_guard lock(State().mutex);
    return State().warnings;
}
void Log::ResetCounts() {
    std::lock_guard lock(State().mutex);
    State().errors = State().warnings = 0;
    // Forgetting the folded lines lets them print again and drops repeats not yet reported.
    State().once.clear();
}

}  // namespace engine
