#include "engine/system/DataFolderLock.h"

#include <cerrno>

#include <fmt/format.h>
#include <sys/file.h>

#include "engine/system/Device.h"

namespace Zeb::Engine {

// Locking the folder itself works even on a full disk, and leaves no file behind.
DataFolderLock::DataFolderLock() : m_Folder(Device::DataFolder(), O_RDONLY | O_DIRECTORY) {
    // A file system that has no locks is no reason to refuse to play.
    if (m_Folder.isOpen() && flock(m_Folder.number(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        throw AlreadyRunning(fmt::format("{} is already running with the data in {}; close that game first.",
                                         Device::PRODUCT_NAME, Device::DataFolder().string()));
    }
}

}  // namespace Zeb::Engine
