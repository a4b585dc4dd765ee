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
int& HeldFolderFd() {
    static int fd = -1;
    return fd;
}

// An exclusive flock on `fd`; Locked, or HeldElsewhere / Failed with `error` set.
DataDirLock::Result LockExclusive(int fd, const std::filesystem::path& what,
                                  const std::filesystem::path& folder, std::string& error) {
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return DataDirLock::Result::Locked;
    const int why = errno;
    if (why == EWOULDBLOCK) {
        error = "another wreckcrew is using the data folder " + folder.string();
        return DataDirLock::Result::HeldElsewhere;
    }
    error = "cannot lock " + what.string() + ": " + std::strerror(why);
    return DataDirLock::Result::Failed;
}
}  // namespace

DataDirLock::Result DataDirLock::Acquire(const std::filesystem::path& folder, std::string& error) {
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
    // The folder itself is locked: a lock file can be deleted under a running game, and a second game
    // would then lock a new one; a folder holding the store cannot go while the game runs. The lock file
    // is locked too, for games that know only that one.
    const int folderFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderFd < 0) {
        error = "cannot open data folder " + folder.string() + ": " + std::strerror(errno);
        return Result::Failed;
    }
    if (Result r = LockExclusive(folderFd, folder, folder, error); r != Result::Locked) {
        ::close(folderFd);
        return r;
    }
    const std::filesystem::path file = folder / ".lock";
    int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = "cannot open " + file.string() + ": " + std::strerror(errno);
        ::close(folderFd);
        return Result::Failed;
    }
    if (Result r = LockExclusive(fd, file, folder, error); r != Result::Locked) {
        ::close(fd);
        ::close(folderFd);
        return r;
    }
    HeldFolderFd() = folderFd;
    HeldFd() = fd;
    return Result::Locked;
}

void DataDirLock::Release() {
    for (int* fd : {&HeldFd(), &HeldFolderFd()}) {
        if (*fd >= 0) ::close(*fd);
        *fd = -1;
    }
}

}  // namespace engine
