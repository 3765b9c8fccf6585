#pragma once

#include "engine/assets/PackedFormats.h"
#include "packer/package/Archive.h"

namespace Zeb::Packer {

/// The name that the bundle made from a folder of Bundles/ has in the game.
std::string BundleName(std::string_view folder);

/// Adds the bundle files, and the bundle table that tells the game where each asset is.
void AddBundles(const std::vector<Engine::BundleData>& bundles, PackageFiles& files);

}  // namespace Zeb::Packer
