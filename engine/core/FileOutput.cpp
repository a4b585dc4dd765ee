/*
 * Writes bytes through stdio and reports success only when the write, the flush and, where it
 * opened the file itself, the close have all succeeded. The path functions differ in how they open
 * their target, then share the stream overload of Write and close the stream themselves. The first
 * failure supplies the error text.
 */
#include "engine/core/FileOutput.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace engine {
namespace {
// stdio may fail without setting errno; the fixed text then stands in for strerror(0), which would
// read like a success.
std::string Reason(int err) {
    return err ? std::strerror(err) : "write failed";
}
}  // namespace

bool FileOutput::Write(std::FILE* stream, std::string_view data, std::string& error) {
    errno = 0;
    // Empty data passes the first test, as zero bytes asked for and zero written are equal.
    if (std::fwrite(data.data(), 1, data.size(), stream) != data.size() || std::fflush(stream) != 0) {
        error = Reason(errno);
        return false;
    }
    return true;
}

bool FileOutput::Write(const std::string& path, std::string_view data, std::string& error) {
    errno = 0;
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) {
        error = Reason(errno);
        return false;
    }
    bool ok = Write(f, data, error);
    errno = 0;
    // The close runs even after a failed write, to free the stream, but its error counts only if
    // nothing failed before it.
    if (std::fclose(f) != 0 && ok) {
        error = Reason(errno);
        ok = false;
    }
    return ok;
}

bool FileOutput::Append(const std::string& path, std::string_view data, std::string& error) {
    // Non-blocking: a pipe with no reader fails at once instead of waiting for one.
    const int fd =
        ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0644);
    if (fd < 0) {
        error = Reason(errno);
        return false;
    }
    // Checking the open descriptor rather than the path means the file examined is the one written
    // to.
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        error = "not a regular file";
        return false;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    // From here the stream owns the descriptor and fclose closes it; only when fdopen fails must
    // it be closed by hand.
    std::FILE* f = ::fdopen(fd, "ab");
    if (!f) {
        error = Reason(errno);
        ::close(fd);
        return false;
    }
    bool ok = Write(f, data, error);
    errno = 0;
    if (std::fclose(f) != 0 && ok) {
        error = Reason(errno);
        ok = false;
    }
    return ok;
}

bool FileOutput::Replace(const std::string& path, std::string_view data, std::string& error) {
    const std::string tmp = path + ".tmp";
    ::unlink(tmp.c_str());  // a leftover of a cut write, or something planted at the name
    const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = Reason(errno);
        return false;
    }
    std::FILE* f = ::fdopen(fd, "wb");
    if (!f) {
        error = Reason(errno);
        ::close(fd);
        ::unlink(tmp.c_str());
        return false;
    }
    bool ok = Write(f, data, error);
    errno = 0;
    if (std::fclose(f) != 0 && ok) {
        error = Reason(errno);
        ok = false;
    }
    errno = 0;
    // Renaming waits for a successful close, so a file that failed late never takes the place of
    // the old one.
    if (ok && std::rename(tmp.c_str(), path.c_str()) != 0) {
        error = Reason(errno);
        ok = false;
    }
    if (!ok) ::unlink(tmp.c_str());
    return ok;
}

}  // namespace engine
