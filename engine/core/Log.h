#pragma once
// Process-wide logging: info, warning and error lines to standard error, with subscribers and counts.
#include <functional>
#include <sstream>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Info = 0, Warning = 1, Error = 2, None = 3 };

class Log {
public:
    using Listener = std::function<void(LogLevel, std::string_view)>;

    template <class... A>
    static void Info(const A&... a) {
        Write(LogLevel::Info, Concat(a...));
    }
    template <class... A>
    static void Warning(const A&... a) {
        Write(LogLevel::Warning, Concat(a...));
    }
    template <class... A>
    static void Error(const A&... a) {
        Write(LogLevel::Error, Concat(a...));
    }
    // For errors that data repeats (a broken template instantiated again and again): a line is
    // printed and sent to listeners once; repeats are only counted, and ReportRepeats tells them.
    template <class... A>
    static void ErrorOnce(const A&... a) {
        WriteOnce(LogLevel::Error, Concat(a...));
    }
    // As ErrorOnce, folded by `place` (a file and a field) rather than by the text, for errors whose
    // text changes from one repeat to the next (a count, a position).
    template <class... A>
    static void ErrorOnceAt(std::string_view place, const A&... a) {
        WriteOnceAt(LogLevel::Error, place, Concat(a...));
    }
    static void WriteOnce(LogLevel level, std::string_view text);
    static void WriteOnceAt(LogLevel level, std::string_view place, std::string_view text);
    // One line per error that was repeated, with the count; at exit.
    static void ReportRepeats();

    static void Write(LogLevel level, std::string_view text);
    // Lines below this level are not printed (they are still counted and sent to listeners).
    static void SetPrintLevel(LogLevel level);
    static bool ParseLevel(std::string_view name, LogLevel& out);
    // Returns an id for RemoveListener.
    static int AddListener(Listener listener);
    static void RemoveListener(int id);
    // A process reset: every listener left behind goes.
    static void RemoveAllListeners();
    static int ErrorCount();
    static int WarningCount();
    static void ResetCounts();

    template <class... A>
    static std::string Concat(const A&... a) {
        if constexpr (sizeof...(A) == 1 && (std::is_convertible_v<A, std::string_view> && ...)) {
            return std::string(std::string_view(a...));
        } else {
            std::ostringstream os;
            (os << ... << a);
            return os.str();
        }
    }
};

}  // namespace engine
