#pragma once
// Reads files that something else may have replaced (the data folder, altered assets): only regular
// files are opened for reading (a named pipe would block, a device such as /dev/zero never ends), and
// no more than a cap per kind of file is read, so a file's size can neither hang nor exhaust the game.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class BoundedFileReader {
public:
    // Caps per kind of file.
    static constexpr std::size_t kMaxResourceBytes = std::size_t{512} << 20;  // any built-in resource
    static constexpr std::size_t kMaxSettingsBytes = std::size_t{1} << 20;    // small JSON or text records
    static constexpr std::size_t kMaxLogBytes = std::size_t{256} << 20;       // one day's log
    static constexpr std::size_t kMaxLogLineBytes = std::size_t{64} << 10;    // one record of a log

    enum class Status { Ok, Missing, NotRegular, TooLarge, Unreadable };
    struct Result {
        Status status = Status::Unreadable;
        std::string text;   // the whole file when Ok
        std::string error;  // one phrase naming the file when not Ok
        bool ok() const { return status == Status::Ok; }
    };

    // The whole file, at most `maxBytes` of it (more is TooLarge, nothing returned).
    static Result Read(const std::filesystem::path& file, std::size_t maxBytes);
    // At most `maxBytes` of the file from byte `offset` on (fewer at its end, none past it).
    static Result ReadRange(const std::filesystem::path& file, std::uint64_t offset, std::size_t maxBytes);
    // The last `maxBytes` of the file (all of a shorter one); `start` is the offset they begin at.
    static Result ReadTail(const std::filesystem::path& file, std::size_t maxBytes, std::uint64_t& start);
    // As Read, with the error logged (a missing file is not logged) and nullopt on failure.
    static std::optional<std::string> ReadOrLog(const std::filesystem::path& file, std::size_t maxBytes);

    // The lines of a log file in order (without their newline), with their 1-based numbers. A line longer
    // than `maxLineBytes` is skipped and counted in `longLines`, never held whole; reading stops after
    // `maxBytes`. False (with `error`) when the file cannot be read at all.
    static bool ForEachLine(const std::filesystem::path& file, std::size_t maxBytes, std::size_t maxLineBytes,
                            const std::function<void(std::string_view line, long long number)>& onLine,
                            std::size_t& longLines, std::string& error);
};

}  // namespace engine
