/*
 * Rebuilds a folder tree from two maps keyed by inode: the bytes of files and the entries of
 * folders. The constructor fills both from the tree it finds, Synced replaces the one record its
 * descriptor leads to, and Made moves old records aside when their number is reused. CutPower then
 * joins the maps into paths and contents and writes them out. Made has to be called before the new
 * file's first sync, which would otherwise overwrite the old record under the same number.
 */
#include "app/DurableDisk.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include <fmt/format.h>
#include <sys/stat.h>

namespace Zeb::Testing {
namespace {

namespace fs = std::filesystem;

struct stat StatusOf(const fs::path& path) {
    struct stat status {};
    // lstat does not follow links, so a link is reported as itself and not as its target.
    if (lstat(path.c_str(), &status) != 0) throw std::runtime_error("Cannot see " + path.string());
    return status;
}

std::string Bytes(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    // The empty braces are the end-of-stream iterator. A file that cannot be opened reads as
    // empty.
    return {std::istreambuf_iterator<char>(stream), {}};
}

/// The file or folder open as the descriptor, whatever its name now.
fs::path Opened(int file) {
    return fmt::format("/proc/self/fd/{}", file);
}

}  // namespace

// The inode is read through m_Root, since root has been moved from; this relies on m_Root being
// declared before m_RootId.
DurableDisk::DurableDisk(fs::path root) : m_Root(std::move(root)), m_RootId(StatusOf(m_Root).st_ino) {
    Keep(m_Root, m_RootId);
}

void DurableDisk::Synced(int file) {
    struct stat status {};
    if (fstat(file, &status) != 0) return;
    // Syncing a folder records its names but not the bytes of its files, and syncing a file
    // records its bytes but not its name.
    if (S_ISDIR(status.st_mode)) KeepEntries(Opened(file), status.st_ino);
    if (S_ISREG(status.st_mode)) KeepFile(Opened(file), status.st_ino);
}

void DurableDisk::Made(const fs::path& path) {
    const Id reused = StatusOf(path).st_ino;
    // The entries are searched as well, because a file that was never synced has no bytes on
    // record but may still have a name.
    const auto leadsThere = [&](const auto& folder) {
        return std::ranges::any_of(folder.second, [&](const auto& entry) { return entry.second.id == reused; });
    };
    if (!m_Bytes.contains(reused) && !m_Folders.contains(reused) && !std::ranges::any_of(m_Folders, leadsThere)) {
        return;
    }
    // Say file 7 is deleted and a new file gets number 7: the old bytes and the entries leading to
    // them move to a number from 2^63 up, so a power cut still brings the old file back.
    const Id freed = m_NextFreedId++;
    if (auto bytes = m_Bytes.extract(reused)) {
        bytes.key() = freed;
        m_Bytes.insert(std::move(bytes));
    }
    if (auto entries = m_Folders.extract(reused)) {
        entries.key() = freed;
        m_Folders.insert(std::move(entries));
    }
    for (auto& [folder, entries] : m_Folders) {
        for (auto& [name, entry] : entries) {
            if (entry.id == reused) entry.id = freed;
        }
    }
}

void DurableDisk::CutPower(Unsynced unsynced) const {
    std::map<Id, fs::path> live;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(m_Root)) {
        if (entry.is_regular_file()) live[StatusOf(entry.path()).st_ino] = entry.path();
    }
    std::map<fs::path, std::optional<std::string>> tree;
    // Has to come before the removal below, since Torn reads the files as they are now.
    Compose(m_RootId, m_Root, unsynced, live, tree);
    for (const fs::directory_entry& entry : fs::directory_iterator(m_Root)) fs::remove_all(entry.path());
    // A folder comes before what it holds.
    for (const auto& [path, bytes] : tree) {
        if (bytes) {
            std::ofstream(path, std::ios::binary) << *bytes;
        } else {
            fs::create_directory(path);
        }
    }
}

void DurableDisk::Keep(const fs::path& folder, Id id) {
    KeepEntries(folder, id);
    // The recursion adds to m_Folders during this loop, which is fine because inserting into a
    // std::map leaves references to its elements valid.
    for (const auto& [name, entry] : m_Folders[id]) {
        if (entry.isFolder) {
            Keep(folder / name, entry.id);
        } else {
            KeepFile(folder / name, entry.id);
        }
    }
}

void DurableDisk::KeepFile(const fs::path& file, Id id) {
    m_Bytes[id] = Bytes(file);
}

void DurableDisk::KeepEntries(const fs::path& folder, Id id) {
    Entries entries;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        const struct stat status = StatusOf(entry.path());
        // Nothing of this program's makes links, sockets or devices.
        if (S_ISDIR(status.st_mode) || S_ISREG(status.st_mode)) {
            entries[entry.path().filename()] = {status.st_ino, S_ISDIR(status.st_mode)};
        }
    }
    // Replaces the whole list, so names that were deleted or renamed away are forgotten too.
    m_Folders[id] = std::move(entries);
}

void DurableDisk::Compose(Id folder, const fs::path& at, Unsynced unsynced, const std::map<Id, fs::path>& live,
                          std::map<fs::path, std::optional<std::string>>& tree) const {
    const auto entries = m_Folders.find(folder);
    // A folder with a recorded name but no recorded entries comes back empty.
    if (entries == m_Folders.end()) return;
    for (const auto& [name, entry] : entries->second) {
        const fs::path path = at / name;
        if (entry.isFolder) {
            tree[path] = std::nullopt;
            Compose(entry.id, path, unsynced, live, tree);
            continue;
        }
        // A file never synced has a name on the disk, but none of its bytes.
        const auto synced = m_Bytes.find(entry.id);
        std::string bytes = synced == m_Bytes.end() ? std::string() : synced->second;
        const auto now = live.find(entry.id);
        // A file that is gone by now keeps its synced bytes.
        if (unsynced == Unsynced::Torn && now != live.end()) {
            const std::string written = Bytes(now->second);
            const auto shared = std::ranges::mismatch(bytes, written).in2 - written.begin();
            // With "abc" synced and "abcdefg" written, 3 bytes are shared and (7 - 3) / 2 = 2 more
            // survive, giving "abcde". A file never synced keeps the first half of its bytes.
            bytes = written.substr(0, shared + (std::ssize(written) - shared) / 2);
        }
        tree[path] = std::move(bytes);
    }
}

}  // namespace Zeb::Testing
