/*
 * Creates the data folder if needed, locks a file in it and keeps the descriptor open in a
 * process-wide slot, because closing it gives up the lock.
 */
#include "engine/core/DataDirLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

namespace engine {
namespace {
int& HeldFd() {
    static int fd = -1;
    return fd;
}
}  // namespace

DataDirLock::Result DataDirLock::Acquire(const std::filesystem::path& folder, std::string& error) {
    // A flock belongs to the open file and not to the process, so a second Acquire on the same
    // folder would be refused by our own earlier lock.
    Release();
    std::error_code ec;
    if (std::filesystem::exists(folder, ec) && !std::filesystem::is_directory(folder, ec)) {
        error = "data folder " + folder.string() + " is not a folder";
        return Result::Failed;
    }
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        error = "cannot create data folder " + folder.string() + ": " + ec.message();
        return Result::Failed;
    }
    const std::filesystem::path file = folder / ".lock";
    // O_CLOEXEC keeps a program started by exec from inheriting the descriptor, which would hold
    // the lock after this process ends.
    int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = "cannot open " + file.string() + ": " + std::strerror(errno);
        return Result::Failed;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Saved before close, which may change errno.
        const int why = errno;
        ::close(fd);
        if (why == EWOULDBLOCK) {
            error = "another wreckcrew is using the data folder " + folder.string();
            return Result::HeldElsewhere;
        }
        error = "cannot lock " + file.string() + ": " + std::strerror(why);
        return Result::Failed;
    }
    HeldFd() = fd;
    return Result::Locked;
}

void DataDirLock::Release() {
    if (HeldFd() >= 0) ::close(HeldFd());
    HeldFd() = -1;
}

}  // namespace engine
