#include "packer/package/Bundles.h"

#include <fmt/format.h>

#include "core/crypto/EncryptUtil.h"
#include "engine/assets/AssetKind.h"
#include "engine/assets/AssetName.h"
#include "engine/system/Clock.h"
#include "resources/ProjectPathConfig.h"
#include "resources/bundles/AssetDataTable.h"

namespace Zeb::Packer {

namespace {

/// A bundle's name begins with the key of its package in the table, and all of ours share this one.
constexpr std::string_view PACKAGE_KEY = "game";

}  // namespace

std::string BundleName(std::string_view folder) {
    return fmt::format("{}/{}", PACKAGE_KEY, FoldCase(folder));
}

void AddBundles(const std::vector<BundleData>& bundles, PackageFiles& files) {
    // The defaults, since the project's own settings are in the package that is only now being made.
    const std::string folder(ProjectPathConfig::DEFAULT_AB_RELATIVE_PATH);
    AssetDataTable table;
    for (const BundleData& bundle : bundles) {
        const Bytes& file = files[folder + bundle.name] = bundle.Encode();
        const int index = table.AddAssetBundleName(bundle.name, bundle.dependencies, EncryptUtil::Md532(AsText(file)),
                                                   static_cast<int>(file.size()), Clock::UtcNow().ticks());
        for (const AssetEntry& entry : bundle.entries) {
            const eResType type = entry.kind == AssetKind::SCENE ? eResType::kABScene : eResType::kABAsset;
            table.AddAssetData(PACKAGE_KEY, {FoldCase(entry.name), index, type});
        }
    }
    for (const AssetDataPackage& package : table.allAssetDataPackages()) {
        files[fmt::format("{}{}/{}", folder, package.exportPath(), ProjectPathConfig::DEFAULT_AB_CONFIG_FILE)] =
            Nrbf::Write(package.GetSerializeData().ToObject());
    }
}

}  // namespace Zeb::Packer
