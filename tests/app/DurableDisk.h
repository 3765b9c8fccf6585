#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace Zeb::Testing {

/// What a disk would still hold of a folder's tree after a power cut: each file's bytes as of its last sync, and each
/// folder's entries (names of files and folders, and which file each name leads to) as of the folder's last sync. The
/// tree as it stands when this is made counts as on the disk. Files are told apart by inode, which a rename keeps.
class DurableDisk {
public:
    /// What of the bytes written since a file's last sync reaches the disk.
    enum class Unsynced {
        Lost,
        /// Those the file shares with its synced form, and half of the rest.
        Torn,
    };

    explicit DurableDisk(std::filesystem::path root);

    /// After the file or folder open as `file` was synced.
    void Synced(int file);
    /// After a new file or folder was made at the path. A freed inode's number comes again, so whatever the disk still
    /// holds of the freed one is kept apart from the new.
    void Made(const std::filesystem::path& path);
    /// Rewrites the tree to what the disk holds; the root itself stays.
    void CutPower(Unsynced unsynced) const;

private:
    using Id = std::uint64_t;
    struct Entry {
        Id id = 0;
        bool isFolder = false;
    };
    using Entries = std::map<std::string, Entry>;

    /// Records the tree below the folder as on the disk.
    void Keep(const std::filesystem::path& folder, Id id);
    void KeepFile(const std::filesystem::path& file, Id id);
    void KeepEntries(const std::filesystem::path& folder, Id id);
    /// The tree as the disk holds it, by path from the root: bytes for a file, nothing for a folder.
    void Compose(Id folder, const std::filesystem::path& at, Unsynced unsynced,
                 const std::map<Id, std::filesystem::path>& live,
                 std::map<std::filesystem::path, std::optional<std::string>>& tree) const;

    std::filesystem::path m_Root;
    Id m_RootId;
    std::map<Id, std::string> m_Bytes;
    std::map<Id, Entries> m_Folders;
    /// Numbers for freed inodes, above any real one.
    Id m_NextFreedId = Id{1} << 63U;
};

}  // namespace Zeb::Testing
