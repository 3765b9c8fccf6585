#pragma once

#include <filesystem>
#include <stdexcept>
#include <vector>

#include "engine/system/FileDescriptor.h"

namespace Zeb::Engine {

/// Keeps a second game off the data folder, where each would overwrite the other's saves, and a game off a folder that
/// would keep none of its saves or could not open those it holds. The system lets go of the lock when the process
/// ends, however it ends.
class DataFolderLock {
public:
    /// The messages of both are one sentence, fit to show to the player.
    struct AlreadyRunning : std::runtime_error {
        using std::runtime_error::runtime_error;
    };
    struct Unusable : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    /// Where in the folder the player's progress is kept.
    struct Contents {
        /// Each must take new files, where it is there.
        std::vector<std::filesystem::path> folders;
        /// Each must be readable, where it is there.
        std::vector<std::filesystem::path> files;
    };

    /// Throws AlreadyRunning when another game holds the folder, Unusable when the folder or one of the contents'
    /// folders cannot be written, and Files::Unreadable when one of their files is there but cannot be opened.
    explicit DataFolderLock(const Contents& contents = {});

private:
    FileDescriptor m_Folder;
};

}  // namespace Zeb::Engine
