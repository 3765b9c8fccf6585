#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

#include "engine/system/Callback.h"
#include "engine/system/FileDescriptor.h"

namespace Zeb::Engine {

/// Keeps a second game off the data folder, where each would overwrite the other's saves, and a game off a folder that
/// would keep none of its saves or could not open those it holds. The system lets go of the lock when the process
/// ends, however it ends.
///
/// The lock is on the folder that was at the data folder's path at the start. Should that folder be deleted, or
/// another be moved into its place, as a sync tool does, the lock no longer keeps anyone off the path: `Check` then
/// takes the lock on the folder now there, and until it has it, nothing may be written there.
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

    /// How often the game should look whether its folder is still the one at its path: often enough that, with the
    /// writes that follow and a slow frame besides, a folder taken away is held again within two seconds. A look is
    /// two calls for a file's status.
    static constexpr double WATCH_SECONDS = 0.5;

    /// Why the lock cannot be had on the folder now at the path.
    enum class Refusal {
        /// Another game holds it.
        InUse,
        /// It cannot be made or opened.
        Unusable,
    };

    /// What the game does when the folder it locked is no longer the one at its path.
    struct Watch {
        /// Called once the lock is held on the folder now there, which holds none of what the game wrote into the old
        /// one: everything it keeps is to be written there at once.
        Callback<> onRetaken;
        /// Called with the folder at each look while the lock cannot be had. Nothing is written there meanwhile.
        Callback<Refusal, const std::filesystem::path&> onRefused;
    };

    /// Throws AlreadyRunning when another game holds the folder, Unusable when the folder or one of the contents'
    /// folders cannot be written, and Files::Unreadable when one of their files is there but cannot be opened.
    explicit DataFolderLock(const Contents& contents = {});
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;
    ~DataFolderLock();

    /// For the lock of this process, whenever it is taken.
    static void SetWatch(Watch watch);

    /// Whether this process holds the lock on the folder now at the data folder's path, so that it may write there.
    /// When that folder is gone or another has taken its place, it makes the folder again where need be and tries to
    /// take the lock on it, and tells the watch how that went. True in a process that has taken no lock. Every saver
    /// asks before it writes; the game also asks every WATCH_SECONDS. Main thread only.
    static bool Check();

private:
    /// Whether the lock was had on the folder now at the path.
    bool Retake();
    void Refuse(Refusal refusal);

    std::filesystem::path m_Path;
    std::unique_ptr<FileDescriptor> m_Folder;
    /// Why the lock could not be had at the last look, while it could not.
    std::optional<Refusal> m_Refusal;
};

}  // namespace Zeb::Engine
