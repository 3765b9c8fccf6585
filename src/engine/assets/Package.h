#pragma once

#include <atomic>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Bytes.h"

struct zip;

namespace Zeb::Engine {

/// A zip archive open for reading. Any thread may use it; they take turns.
class Package {
public:
    /// The folder of the game's package that holds everything from assets/.
    static constexpr std::string_view ASSETS = "assets/";
    /// What stands between the archive's path and an entry's name in an inner path.
    static constexpr std::string_view SEPARATOR = "/!/";

    /// Null when the file is missing or is no zip archive.
    static std::unique_ptr<Package> Open(const std::filesystem::path& path);

    /// The game's own package, beside the executable. Null when it cannot be opened.
    static const Package* Main();
    static std::filesystem::path MainPath();

    /// The entry that an inner path ("…/zeb.apk/!/assets/x") stands for; nothing for a plain path.
    static std::optional<std::string> EntryOf(std::string_view path);

    /// Told, once per package and on the thread that was reading, that the file was written over while open: what
    /// was read before stands, later reads find nothing, and only a restart brings the new contents in. Set it before
    /// the game begins.
    static std::function<void(const std::filesystem::path&)>& onChanged();

    /// `descriptor` is the file that `archive` reads, kept to see whether it changes.
    Package(std::filesystem::path path, zip* archive, int descriptor);
    ~Package();
    Package(const Package&) = delete;
    Package& operator=(const Package&) = delete;

    const std::filesystem::path& path() const { return m_Path; }
    /// The files, without the folders, in the archive's order.
    const std::vector<std::string>& entryNames() const { return m_EntryNames; }

    bool Contains(const std::string& entry) const;
    bool ContainsIgnoringCase(const std::string& entry) const;
    std::optional<std::size_t> SizeOf(const std::string& entry) const;

    /// Nothing when the entry is missing or damaged.
    std::optional<Bytes> Read(const std::string& entry) const;
    /// Part of an entry that is stored without compression; fewer bytes than asked for when that fails. A read of the
    /// whole entry checks it as Read does.
    Bytes ReadPart(const std::string& entry, std::size_t offset, std::size_t size) const;

private:
    bool Has(const std::string& entry, unsigned flags) const;
    /// False, and reported once, when the file is no longer as it was opened. Replacing it by a rename leaves the
    /// open file as it was, so that is no change.
    bool IsUnchanged() const;

    std::filesystem::path m_Path;
    std::unique_ptr<zip, void (*)(zip*)> m_Archive;
    std::vector<std::string> m_EntryNames;
    int m_Descriptor;
    /// The size and the time of the last write, when opened.
    std::pair<std::int64_t, std::int64_t> m_Opened;
    mutable std::atomic<bool> m_Changed = false;
    mutable std::mutex m_Lock;
};

}  // namespace Zeb::Engine
