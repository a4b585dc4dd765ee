/*
 * Reads regular files in pieces of up to 64 KiB and stops at the caller's cap, so the amount held
 * in memory does not depend on the file's size. Each public read opens through OpenRegular, hands
 * the descriptor to an Fd that closes it on every return path, and loops over ReadSome until the
 * end of the file, the cap or an error. ReadRange and ReadTail share ReadFrom, which cuts off at
 * the cap, whereas Read treats passing it as a failure. No state is kept between calls.
 */
#include "engine/core/BoundedFileReader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <limits>

#include "engine/core/Log.h"

namespace engine {
namespace {
// An open descriptor that closes itself.
class Fd {
public:
    explicit Fd(int fd) : fd_(fd) {}
    // A copy would close the same number twice, and by then the system may have given it to
    // another file.
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    ~Fd() {
        if (fd_ >= 0) ::close(fd_);
    }
    int get() const { return fd_; }

private:
    int fd_;
};

std::string Describe(const std::filesystem::path& file, const std::string& what) {
    return file.string() + ": " + what;
}

// Opens without blocking (a named pipe with no writer would wait for one) and checks the kind of file on
// the open descriptor, so that a swap between a check and the open changes nothing.
BoundedFileReader::Status OpenRegular(const std::filesystem::path& file, int& fdOut, std::string& error) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        // errno is saved first because building the message may change it, and the choice of
        // status below still needs it.
        const int why = errno;
        error = Describe(file, std::strerror(why));
        return why == ENOENT ? BoundedFileReader::Status::Missing : BoundedFileReader::Status::Unreadable;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        error = Describe(file, "not a regular file");
        return BoundedFileReader::Status::NotRegular;
    }
    // Regular files never block; reads go back to the ordinary mode.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    // Set only on Ok, when the caller becomes the owner and must close it; the failure paths leave
    // fdOut untouched with nothing open.
    fdOut = fd;
    return BoundedFileReader::Status::Ok;
}

// Reads up to `size` bytes into `buffer`; the count read, or -1 on an error.
long long ReadSome(int fd, char* buffer, std::size_t size) {
    for (;;) {
        // A signal can interrupt a read before any byte arrives (EINTR); that is no failure, so
        // the read is tried again.
        const ssize_t n = ::read(fd, buffer, size);
        if (n >= 0 || errno != EINTR) return n;
    }
}
// At most `maxBytes` from `offset` on; a file that grows meanwhile is read no further than that.
BoundedFileReader::Result ReadFrom(int fd, const std::filesystem::path& file, std::uint64_t offset,
                                   std::size_t maxBytes) {
    using Status = BoundedFileReader::Status;
    // An offset above the largest off_t would turn negative in the cast, so it is refused before
    // the seek.
    if (offset > static_cast<std::uint64_t>(std::numeric_limits<off_t>::max()) ||
        ::lseek(fd, static_cast<off_t>(offset), SEEK_SET) < 0)
        return {Status::Unreadable, {}, Describe(file, "cannot go to byte " + std::to_string(offset))};
    BoundedFileReader::Result r{Status::Ok, {}, {}};
    char buffer[1 << 16];
    while (r.text.size() < maxBytes) {
        // The last read is shortened to what is left of the cap: with maxBytes 100000, a full
        // 65536 bytes are asked for first and then at most 34464.
        const long long n = ReadSome(fd, buffer, std::min(sizeof buffer, maxBytes - r.text.size()));
        if (n < 0) return {Status::Unreadable, {}, Describe(file, std::strerror(errno))};
        if (n == 0) break;
        r.text.append(buffer, static_cast<std::size_t>(n));
    }
    return r;
}
}  // namespace

BoundedFileReader::Result BoundedFileReader::Read(const std::filesystem::path& file, std::size_t maxBytes) {
    Result r;
    int raw = -1;
    r.status = OpenRegular(file, raw, r.error);
    if (r.status != Status::Ok) return r;
    Fd fd(raw);
    char buffer[1 << 16];
    for (;;) {
        const long long n = ReadSome(fd.get(), buffer, sizeof buffer);
        if (n < 0) {
            r = {Status::Unreadable, {}, Describe(file, std::strerror(errno))};
            return r;
        }
        if (n == 0) return r;
        const auto count = static_cast<std::size_t>(n);
        // Tested before appending, so the text never grows past the cap. A file of exactly
        // maxBytes passes, since only a further byte makes it TooLarge; assigning a new result
        // also drops the text gathered so far.
        if (r.text.size() + count > maxBytes) {
            r = {Status::TooLarge, {}, Describe(file, "larger than " + std::to_string(maxBytes) + " bytes")};
            return r;
        }
        r.text.append(buffer, count);
    }
}

BoundedFileReader::Result BoundedFileReader::ReadRange(const std::filesystem::path& file,
                                                       std::uint64_t offset, std::size_t maxBytes) {
    Result r;
    int raw = -1;
    r.status = OpenRegular(file, raw, r.error);
    if (r.status != Status::Ok) return r;
    Fd fd(raw);
    return ReadFrom(fd.get(), file, offset, maxBytes);
}

BoundedFileReader::Result BoundedFileReader::ReadTail(const std::filesystem::path& file, std::size_t maxBytes,
                                                      std::uint64_t& start) {
    start = 0;
    Result r;
    int raw = -1;
    r.status = OpenRegular(file, raw, r.error);
    if (r.status != Status::Ok) return r;
    Fd fd(raw);
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0 || st.st_size < 0)
        return {Status::Unreadable, {}, Describe(file, "no size")};
    const auto size = static_cast<std::uint64_t>(st.st_size);
    // The comparison keeps the unsigned subtraction from wrapping. A 1000-byte file with a cap of
    // 300 starts at 700; a 200-byte file starts at 0. The tail may begin in the middle of a line.
    start = size > maxBytes ? size - maxBytes : 0;
    return ReadFrom(fd.get(), file, start, maxBytes);
}

std::optional<std::string> BoundedFileReader::ReadOrLog(const std::filesystem::path& file,
                                                        std::size_t maxBytes) {
    Result r = Read(file, maxBytes);
    if (r.ok()) return std::move(r.text);
    if (r.status != Status::Missing) Log::Error("cannot read ", r.error);
    return std::nullopt;
}

bool BoundedFileReader::ForEachLine(const std::filesystem::path& file, std::size_t maxBytes,
                                    std::size_t maxLineBytes,
                                    const std::function<void(std::string_view, long long)>& onLine,
                                    std::size_t& longLines, std::string& error) {
    int raw = -1;
    if (OpenRegular(file, raw, error) != Status::Ok) return false;
    Fd fd(raw);
    std::string line;
    bool overlong = false;  // the current line passed the cap: its remaining bytes are dropped
    long long number = 1;
    std::size_t total = 0;
    char buffer[1 << 16];
    // Finishes the current line and resets the state for the next one. The number rises for
    // skipped lines too, so the numbers passed on match the file. The view given to onLine points
    // into `line`, which is cleared right after, so a callback must copy what it wants to keep.
    auto endLine = [&] {
        if (overlong)
            ++longLines;
        else
            onLine(line, number);
        ++number;
        line.clear();
        overlong = false;
    };
    while (total < maxBytes) {
        const long long n = ReadSome(fd.get(), buffer, std::min(sizeof buffer, maxBytes - total));
        if (n < 0) {
            error = Describe(file, std::strerror(errno));
            return false;
        }
        if (n == 0) break;
        const auto count = static_cast<std::size_t>(n);
        total += count;
        std::string_view chunk(buffer, count);
        while (!chunk.empty()) {
            const std::size_t newline = chunk.find('\n');
            const std::string_view piece = chunk.substr(0, newline);
            // Measured before appending, so `line` holds at most maxLineBytes; a line of exactly
            // that length is still delivered.
            if (!overlong && line.size() + piece.size() > maxLineBytes) {
                overlong = true;
                line.clear();
            }
            if (!overlong) line.append(piece);
            if (newline == std::string_view::npos) break;
            endLine();
            chunk.remove_prefix(newline + 1);
        }
    }
    if (total >= maxBytes) Log::Warning(file.string(), ": only the first ", maxBytes, " bytes are read");
    // A last line without a newline still counts. After a final newline `line` is empty, so no
    // extra empty line is reported.
    if (!line.empty() || overlong) endLine();
    return true;
}

}  // namespace engine
