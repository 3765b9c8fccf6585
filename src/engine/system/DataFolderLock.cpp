#include "engine/system/DataFolderLock.h"

#include <cerrno>
#include <cstring>

#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include "engine/system/Device.h"

namespace Zeb::Engine {

// Locking the folder itself works even on a full disk, and leaves no file behind.
DataFolderLock::DataFolderLock() : m_Folder(Device::DataFolder(), O_RDONLY | O_DIRECTORY) {
    const int openError = errno;
    const std::filesystem::path folder = Device::DataFolder();
    // A game whose saves all fail would lose every minute played, so it does not start.
    if (!m_Folder.isOpen() || access(folder.c_str(), W_OK) != 0) {
        const int error = m_Folder.isOpen() ? errno : openError;
        throw Unusable(fmt::format("{} cannot keep its data in {}: {}.", Device::PRODUCT_NAME, folder.string(),
                                   std::strerror(error)));
    }
    // A file system that has no locks is no reason to refuse to play.
    if (flock(m_Folder.number(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        throw AlreadyRunning(fmt::format("{} is already running with the data in {}; close that game first.",
                                         Device::PRODUCT_NAME, folder.string()));
    }
}

}  // namespace Zeb::Engine
