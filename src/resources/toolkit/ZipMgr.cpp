/*
 * Opens an archive for the length of one call and passes the requested entries to the caller's
 * function in the order given.
 */
#include "resources/toolkit/ZipMgr.h"

#include <algorithm>
#include <memory>

#include "core/log/Log.h"
#include "engine/assets/Package.h"

namespace Zeb {

bool ZipMgr::UnzipEntries(const std::filesystem::path& archive, std::span<const std::string> entries,
                          const EntryTaker& take) const {
    const std::unique_ptr<Package> zip = Package::Open(archive);
    if (!zip) {
        Log::e("Can't open zip {0}", archive.string());
        return false;
    }
    // Entries taken before a failure stay taken; nothing here undoes them.
    return std::ranges::all_of(entries, [&](const std::string& entry) {
        const auto bytes = zip->Read(entry);
        if (!bytes) Log::e("Can't Find File {0} in {1}", entry, archive.filename().string());
        // The bytes live only for this step, so `take` must copy what it keeps.
        return bytes && take(entry, AsText(*bytes));
    });
}

}  // namespace Zeb
