#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "packer/Converter.h"

namespace Zeb::Packer {

/// One source file on its way into the package.
struct Conversion {
    std::filesystem::path file;
    /// The path that its assets are named after, the suffix still on it.
    std::string path;
    std::vector<Engine::AssetEntry> entries;
};

/// Where results are kept from one build to the next.
struct ConversionCache {
    std::filesystem::path folder;
    /// Results kept under another version are stale.
    std::size_t version = 0;
};

/// Fills in the entries of every conversion, on all processors, and returns how many were not in the cache.
/// Raises one error that lists every bad source.
int RunConversions(const std::vector<Conversion*>& conversions, const ConversionCache& cache);

}  // namespace Zeb::Packer
