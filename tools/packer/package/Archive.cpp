#include "packer/package/Archive.h"

#include <memory>

#include <zip.h>

#include "packer/Source.h"

namespace Zeb::Packer {

void WriteArchive(const std::filesystem::path& path, const PackageFiles& files) {
    std::unique_ptr<zip_t, decltype(&zip_discard)> archive(zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr),
                                                           zip_discard);
    const auto check = [&](bool succeeded) {
        if (!succeeded) {
            throw SourceError(path, "", archive ? zip_strerror(archive.get()) : "cannot be written");
        }
    };
    check(archive != nullptr);
    for (const auto& [name, bytes] : files) {
        zip_source_t* content = zip_source_buffer(archive.get(), bytes.data(), bytes.size(), 0);
        const zip_int64_t index = zip_file_add(archive.get(), ("assets/" + name).c_str(), content, ZIP_FL_ENC_UTF_8);
        check(index >= 0);
        // Not compressed: bundles are read a part at a time, and inflating an atlas would delay the first frame.
        check(zip_set_file_compression(archive.get(), index, ZIP_CM_STORE, 0) == 0);
    }
    check(zip_close(archive.get()) == 0);
    // Closing has freed it.
    std::ignore = archive.release();
}

}  // namespace Zeb::Packer
