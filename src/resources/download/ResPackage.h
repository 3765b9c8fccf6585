#pragma once

#include <string>
#include <vector>

#include "core/Prelude.h"

namespace Zeb {

/// Where bundle updates come from; both are empty until an update is wanted.
struct ResUpdateConfig {
    /// Below it, each bundle and each bundle configuration has its name as its path.
    static inline std::string RES_WEB_URL;
    /// Below it lie the packages' zip files.
    static inline std::string ZIP_WEB_URL;
};

/// A group of bundles that is updated as one.
struct ResPackage {
    /// Its key in the bundle table.
    std::string packageName;
    /// The folder of its bundles and its configuration, as in a bundle's name, without a final slash.
    std::string relativePath;
    /// When set, the bundles come out of this one archive, where each has its name as its path.
    std::string zipFileName;
    /// Bundles that are never downloaded.
    std::vector<std::string> updateBlackList;
};

}  // namespace Zeb
