#include "engine/system/DataFolderLock.h"

#include <cerrno>
#include <cstring>
#include <utility>

#include <fmt/format.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/system/Device.h"
#include "engine/system/EngineLog.h"
#include "engine/system/Files.h"
#include "engine/system/Immortal.h"

namespace Zeb::Engine {
namespace {

/// Without the doubled slashes that paths made by joining texts may have.
std::string Shown(const std::filesystem::path& path) {
    return path.lexically_normal().string();
}

DataFolderLock::Unusable CannotKeep(const std::filesystem::path& folder, std::string_view problem) {
    return DataFolderLock::Unusable(
        fmt::format("{} cannot keep its data in {}: {}.", Device::PRODUCT_NAME, Shown(folder), problem));
}

DataFolderLock::Unusable CannotKeep(const std::filesystem::path& folder, int error) {
    return CannotKeep(folder, std::strerror(error));
}

/// A folder that is not there yet is made when it is first written to.
void CheckFolder(const std::filesystem::path& folder) {
    struct stat status {};
    if (stat(folder.c_str(), &status) != 0) {
        const int error = errno;
        const std::optional<std::string> link = error == ENOENT ? Files::LinkToNothing(folder) : std::nullopt;
        if (link) throw CannotKeep(folder, *link);
        if (error == ENOENT) return;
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
        const std::optional<std::string> link = error == ENOENT ? Files::LinkToNothing(file) : std::nullopt;
        if (link) throw Files::Unreadable(file, *link);
        if (error == ENOENT) return;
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

DataFolderLock* s_Current = nullptr;

bool SameFolder(const struct stat& one, const struct stat& other) {
    return one.st_dev == other.st_dev && one.st_ino == other.st_ino;
}

/// False when another game holds it. A file system that has no locks is no reason to refuse to play.
bool Lock(const FileDescriptor& folder) {
    return flock(folder.number(), LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK;
}

}  // namespace

// Locking the folder itself works even on a full disk, and leaves no file behind.
DataFolderLock::DataFolderLock(const Contents& contents)
    : m_Path(Device::DataFolder()), m_Folder(std::make_unique<FileDescriptor>(m_Path, O_RDONLY | O_DIRECTORY)) {
    const int openError = errno;
    // A game whose saves all fail would lose every minute played, so it does not start.
    if (!m_Folder->isOpen() || access(m_Path.c_str(), W_OK) != 0) {
        throw CannotKeep(m_Path, m_Folder->isOpen() ? errno : openError);
    }
    if (!Lock(*m_Folder)) {
        throw AlreadyRunning(fmt::format("{} is already running with the data in {}; close that game first.",
                                         Device::PRODUCT_NAME, m_Path.string()));
    }
    CheckContents(contents);
    s_Current = this;
}

DataFolderLock::~DataFolderLock() {
    if (s_Current == this) s_Current = nullptr;
}

void DataFolderLock::SetWatch(Watch watch) {
    Immortal<Watch>() = std::move(watch);
}

bool DataFolderLock::Check() {
    if (!s_Current) return true;
    struct stat locked {};
    struct stat there {};
    const bool held = fstat(s_Current->m_Folder->number(), &locked) == 0 &&
                      stat(s_Current->m_Path.c_str(), &there) == 0 && SameFolder(locked, there);
    return held || s_Current->Retake();
}

bool DataFolderLock::Retake() {
    // One that cannot be made is found when it is opened.
    static_cast<void>(Files::MakeFolders(m_Path));
    auto folder = std::make_unique<FileDescriptor>(m_Path, O_RDONLY | O_DIRECTORY);
    if (!folder->isOpen()) {
        Refuse(Refusal::Unusable);
        return false;
    }
    if (!Lock(*folder)) {
        Refuse(Refusal::InUse);
        return false;
    }
    // The old folder, gone from the path, is let go.
    m_Folder = std::move(folder);
    m_Refusal.reset();
    Immortal<Watch>().onRetaken();
    EngineLog::Warning(
        fmt::format("The data folder {} was deleted or replaced while the game ran; the game now holds "
                    "the one there, and has had all it keeps written into it",
                    m_Path.string()));
    return true;
}

void DataFolderLock::Refuse(Refusal refusal) {
    if (std::exchange(m_Refusal, refusal) != refusal) {
        if (refusal == Refusal::InUse) {
            EngineLog::Warning(fmt::format(
                "Another game holds the data folder {} now, so nothing is saved until it lets go", m_Path.string()));
        } else {
            EngineLog::Error(fmt::format("The data folder {} cannot be made again, so nothing is saved until it can",
                                         m_Path.string()));
        }
    }
    Immortal<Watch>().onRefused(refusal, m_Path);
}

}  // namespace Zeb::Engine
