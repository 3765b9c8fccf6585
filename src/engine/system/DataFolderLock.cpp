#include "engine/system/DataFolderLock.h"

#include <cerrno>
#include <cstring>

#include <fmt/format.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/system/Device.h"
#include "engine/system/Files.h"

namespace Zeb::Engine {
namespace {

/// Without the doubled slashes that paths made by joining texts may have.
std::string Shown(const std::filesystem::path& path) {
    return path.lexically_normal().string();
}

DataFolderLock::Unusable CannotKeep(const std::filesystem::path& folder, int error) {
    return DataFolderLock::Unusable(
        fmt::format("{} cannot keep its data in {}: {}.", Device::PRODUCT_NAME, Shown(folder), std::strerror(error)));
}

/// Whether a path that cannot be followed (`error`) names nothing at all. A link to nothing stands for a file or folder
/// that is elsewhere, such as on a drive not mounted now: starting afresh would write over the link and lose the way
/// back to the player's progress.
bool IsAbsent(const std::filesystem::path& path, int error) {
    struct stat link {};
    return error == ENOENT && lstat(path.c_str(), &link) != 0;
}

/// A folder that is not there yet is made when it is first written to.
void CheckFolder(const std::filesystem::path& folder) {
    struct stat status {};
    if (stat(folder.c_str(), &status) != 0) {
        const int error = errno;
        if (IsAbsent(folder, error)) return;
        throw CannotKeep(folder, error);
    }
    if (!S_ISDIR(status.st_mode)) throw CannotKeep(folder, ENOTDIR);
    if (access(folder.c_str(), W_OK | X_OK) != 0) throw CannotKeep(folder, errno);
}

/// Opens the file and no more: reading it is for its owner, who also keeps aside what is damaged.
void CheckFile(const std::filesystem::path& file) {
    struct stat status {};
    if (stat(file.c_str(), &status) != 0) {
        const int error = errno;
        if (IsAbsent(file, error)) return;
        throw Files::Unreadable(file, std::strerror(error));
    }
    // Opening a pipe or a device may wait or do anything.
    if (!S_ISREG(status.st_mode)) return;
    const FileDescriptor opened(file, O_RDONLY | O_NONBLOCK);
    if (!opened.isOpen()) throw Files::Unreadable(file, std::strerror(errno));
}

void CheckContents(const DataFolderLock::Contents& contents) {
    for (const std::filesystem::path& folder : contents.folders) CheckFolder(folder);
    for (const std::filesystem::path& file : contents.files) CheckFile(file);
}

}  // namespace

// Locking the folder itself works even on a full disk, and leaves no file behind.
DataFolderLock::DataFolderLock(const Contents& contents) : m_Folder(Device::DataFolder(), O_RDONLY | O_DIRECTORY) {
    const int openError = errno;
    const std::filesystem::path folder = Device::DataFolder();
    // A game whose saves all fail would lose every minute played, so it does not start.
    if (!m_Folder.isOpen() || access(folder.c_str(), W_OK) != 0) {
        throw CannotKeep(folder, m_Folder.isOpen() ? errno : openError);
    }
    // A file system that has no locks is no reason to refuse to play.
    if (flock(m_Folder.number(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        throw AlreadyRunning(fmt::format("{} is already running with the data in {}; close that game first.",
                                         Device::PRODUCT_NAME, folder.string()));
    }
    CheckContents(contents);
}

}  // namespace Zeb::Engine
