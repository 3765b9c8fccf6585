#pragma once

#include <stdexcept>

#include "engine/system/FileDescriptor.h"

namespace Zeb::Engine {

/// Keeps a second game off the data folder, where each would overwrite the other's saves. The system lets go of the
/// lock when the process ends, however it ends.
class DataFolderLock {
public:
    /// Its message is one sentence, fit to show to the player.
    struct AlreadyRunning : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    /// Throws AlreadyRunning when another game holds the folder.
    DataFolderLock();

private:
    FileDescriptor m_Folder;
};

}  // namespace Zeb::Engine
