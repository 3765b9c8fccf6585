/*
 * Encodes small bundles in memory, records them in an asset table, and writes both out where the
 * game looks for downloads. Add keeps the file bytes and the table rows in step; files joins them,
 * and Install writes the result and then has ResMgr read it.
 */
#include "support/BundleShelf.h"

#include "core/crypto/EncryptUtil.h"
#include "engine/assets/AssetKind.h"
#include "engine/assets/PackedFormats.h"
#include "engine/system/Files.h"
#include "resources/ProjectPathConfig.h"
#include "resources/loading/ResMgr.h"
#include "support/Testing.h"

namespace Zeb::Testing {

std::string BundleShelf::Add(const std::string& name, const std::map<std::string, std::string>& texts,
                             const std::vector<std::string>& dependencies) {
    BundleData bundle{name, dependencies};
    for (const auto& [asset, text] : texts) {
        const std::string_view kind = asset.ends_with(".scene") ? AssetKind::SCENE : AssetKind::TEXT;
        // "Town.scene" is stored as "Town"; without the suffix, find gives npos and the name stays
        // whole.
        bundle.entries.push_back({asset.substr(0, asset.find(".scene")), std::string(kind), ToBytes(text)});
    }
    const std::string file(AsText(bundle.Encode()));

    // Hash and size are taken from the encoded file, so they match the bytes that Install writes.
    const int index = m_Table.AddAssetBundleName(name, dependencies, EncryptUtil::Md532(file),
                                                 static_cast<int>(file.size()), Clock::Now().ticks());
    for (const auto& entry : bundle.entries) {
        const eResType type = entry.kind == AssetKind::SCENE ? eResType::kABScene : eResType::kABAsset;
        // The package is the part before the first slash: "test/fruit" gives "test", and a name
        // without a slash is its own package.
        m_Table.AddAssetData(name.substr(0, name.find('/')), {entry.name, index, type});
    }
    return m_Bundles[name] = file;
}

std::map<std::string, std::string> BundleShelf::files() const {
    // The table is saved to disk and read back, one config file for each package; the folder is
    // only needed during this call.
    const TemporaryFolder folder;
    m_Table.Save(folder.path().string() + '/');
    auto all = m_Bundles;
    for (const AssetDataPackage& package : m_Table.allAssetDataPackages()) {
        const std::string config = package.key() + '/' + ProjectPathConfig::abConfigfileName();
        all[config] = Files::Read(folder.path() / config).value();
    }
    return all;
}

void BundleShelf::Install() const {
    for (const auto& [name, bytes] : files()) {
        if (!Files::WriteSafely(ProjectPathConfig::AssetBundleName2ExterUrl(name), bytes)) {
            throw std::runtime_error("Cannot install " + name);
        }
    }
    ResMgr::S()->InitResMgr();
}

}  // namespace Zeb::Testing
