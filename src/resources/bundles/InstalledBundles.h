#pragma once

#include <string>
#include <string_view>

#include "core/Prelude.h"
#include "engine/assets/Bundle.h"
#include "resources/bundles/AssetDataPackage.h"

/// Decides, between the bundles in the package and those downloaded since, which ones the game uses.
namespace Zeb::InstalledBundles {

/// Where one bundle is read from: found in the bundle table on the main thread, opened on any.
struct BundleSource {
    /// The bundle table's entry, with the digest that a downloaded copy must match.
    ABUnit bundle;
    std::string downloaded;
    std::string packaged;

    /// The downloaded copy when there is one that matches its digest and opens, else the packaged one. A downloaded
    /// copy that fails is set aside, so that it is never tried again. Null when neither opens.
    AssetRef<Bundle> Open() const;
};

/// Main thread only.
BundleSource SourceOf(std::string_view bundleName);

/// The preferences that remember which package the game last ran with.
inline constexpr std::string_view INNER_RES_PACKAGE = "eirp_1988520905";
inline constexpr std::string_view INNER_RES_BUILDTIME = "eirv_1988520905";

/// Fills the bundle table anew. The first run with a new package deletes the downloads that it supersedes.
void LoadTable();

}  // namespace Zeb::InstalledBundles
