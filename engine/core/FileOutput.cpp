/*
 * Writes bytes through stdio and turns a failure into text; the path version opens the file, hands
 * it to the stream version and closes it.
 */
#include "engine/core/FileOutput.h"

#include <cerrno>
#include <cstring>

namespace engine {
namespace {
std::string Reason(int err) { return err ? std::strerror(err) : "write failed"; }
}  // namespace

bool FileOutput::Write(std::FILE* stream, std::string_view data, std::string& error) {
    // Cleared so that a stale error is not reported; if it stays 0, Reason falls back to "write
    // failed".
    errno = 0;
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
    // fclose comes first in the test so that it also runs after a failed write, whose error is
    // then kept.
    if (std::fclose(f) != 0 && ok) {
        error = Reason(errno);
        ok = false;
    }
    return ok;
}

}  // namespace engine
