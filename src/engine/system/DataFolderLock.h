#pragma once

#include <stdexcept>

#include "engine/system/FileDescriptor.h"

namespace Zeb::Engine {

/// Keeps a second game off the data folder, where each would overwrite the other's saves, and a game off a folder that
/// would keep none of its saves. The system lets go of the lock when the process ends, however it ends.
class DataFolderLock {
public:
    /// The messages of both are one sentence, fit to show to the player.
    struct AlreadyRunning : std::runtime_error {
        using std::runtime_error::runtime_error;
    };
    struct Unusable : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    /// Throws AlreadyRunning when another game holds the folder, and Unusable when the folder cannot be written.
    DataFolderLock();

private:
    FileDescriptor m_Folder;
};

}  // namespace Zeb::Engine
