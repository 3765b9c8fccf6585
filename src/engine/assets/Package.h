#pragma once

#include <filesystem>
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

    Package(std::filesystem::path path, zip* archive);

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

    std::filesystem::path m_Path;
    std::unique_ptr<zip, void (*)(zip*)> m_Archive;
    std::vector<std::string> m_EntryNames;
    mutable std::mutex m_Lock;
};

}  // namespace Zeb::Engine
