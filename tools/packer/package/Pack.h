#pragma once

#include <filesystem>

#include "packer/package/Archive.h"
#include "packer/package/Conversions.h"

namespace Zeb::Packer {

struct PackResult {
    PackageFiles files;
    /// How many sources had changed since the cache last saw them.
    int converted = 0;
};

/// Turns an assets folder into the files of the package. Raises an error that names the bad sources.
PackResult Pack(const std::filesystem::path& assets, const ConversionCache& cache);

}  // namespace Zeb::Packer
