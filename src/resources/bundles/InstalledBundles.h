#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "core/Prelude.h"
#include "engine/assets/Bundle.h"
#include "resources/bundles/AssetDataPackage.h"

/// Decides, between the bundles in the package and those downloaded since, which ones the game uses.
namespace Zeb::InstalledBundles {

/// Where one bundle is read from.
struct BundleSource {
    std::string bundleName;
    std::string downloaded;
    std::string packaged;

    /// The downloaded copy when there is one that matches its digest in the bundle table in use and opens, else the
    /// packaged one. A downloaded copy whose bytes are wrong is set aside, so that it is never tried again; one that
    /// cannot be read is left for a later try. Null when neither opens. Any thread; it waits while downloads are being
    /// swapped.
    AssetRef<Bundle> Open() const;
};

BundleSource SourceOf(std::string_view bundleName);

/// The preferences that remember which package the game last ran with.
inline constexpr std::string_view INNER_RES_PACKAGE = "eirp_1988520905";
inline constexpr std::string_view INNER_RES_BUILDTIME = "eirv_1988520905";

/// Fills the bundle table anew. The first run with a new package deletes the downloads that it supersedes. Main
/// thread only, as every change of the table is.
void LoadTable();

/// Runs `swap`, which puts downloaded bundles and their table in place, while no bundle is being opened, and then fills
/// the table anew from what it left, so that an open sees either the old files and table or the new ones. When `swap`
/// fails, the table stays as it was. Main thread only.
bool SwapDownloads(const std::function<bool()>& swap);

}  // namespace Zeb::InstalledBundles
