#pragma once

#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "core/singleton/TMonoSingleton.h"

namespace Zeb {

/// Takes files out of zip archives, such as a bundle package fetched whole.
class ZipMgr final : public TMonoSingleton<ZipMgr> {
public:
    static constexpr std::string_view SCENE_PATH = "[Tools]/ZipMgr";

    /// Given an entry's name and bytes, stores them; false when it will not.
    using EntryTaker = std::function<bool(const std::string& entry, std::string_view bytes)>;

    /// Hands the named entries to `take` one after another, and stops at the first that the archive lacks (or holds
    /// damaged) or that `take` refuses. Only the names asked for are read, so an archive's own names never become
    /// paths. True when every entry was taken; false also when the archive cannot be opened.
    bool UnzipEntries(const std::filesystem::path& archive, std::span<const std::string> entries,
                      const EntryTaker& take) const;
};

}  // namespace Zeb
