#include "packer/package/Bundles.h"

#include "engine/assets/AssetName.h"

namespace Zeb::Packer {

std::string BundleName(std::string_view folder) {
    // The part before the slash is the key of the bundle table's package, and there is only the one.
    return "game/" + Engine::FoldCase(folder);
}

void AddBundles(const std::vector<Engine::BundleData>& bundles, PackageFiles& files) {
    for (const Engine::BundleData& bundle : bundles) {
        files["Assets/" + bundle.name] = bundle.Encode();
    }
}

}  // namespace Zeb::Packer
