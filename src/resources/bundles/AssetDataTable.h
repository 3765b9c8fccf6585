#pragma once

#include <list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/singleton/TSingleton.h"
#include "resources/bundles/AssetDataPackage.h"

namespace Zeb {

/// Knows which bundle holds each asset, and what each bundle depends on. `S()` is the table in use; others are made to
/// compare against it. What it hands out by pointer lasts until the table changes.
class AssetDataTable final : public TSingleton<AssetDataTable> {
public:
    /// Of two packages with one key the later built stays. Its assets are found after the next SwitchLanguage.
    /// False when the file is missing or holds no package.
    bool LoadPackageFromFile(const std::string& path);
    /// The same, for a file already read; `path` is where it came from.
    bool LoadPackage(std::string_view bytes, const std::string& path);
    /// Makes active the packages of this language and those of none.
    void SwitchLanguage(std::string_view language);
    void Reset();

    // These look in the active packages.
    const AssetData* GetAssetData(std::string_view assetName) const;
    /// `assetName` must be in lower case, as its AssetData has it.
    std::optional<std::string> GetAssetBundleName(std::string_view assetName, int bundleIndex) const;
    std::optional<std::string> GetAssetBundlePath(std::string_view assetName) const;
    std::vector<std::string> GetAllDependenciesByUrl(std::string_view bundlePathOrName) const;

    // These look in all packages, the last loaded first.
    const ABUnit* GetABUnit(std::string_view bundleName) const;
    std::vector<ABUnit> GetAllABUnit() const;
    const AssetDataPackage* GetAssetDataPackage(std::string_view key) const;
    const std::list<AssetDataPackage>& allAssetDataPackages() const { return m_AllAssetDataPackages; }

    /// Adds a bundle to the package that its name implies, and returns its index there; -1 for an empty name.
    int AddAssetBundleName(const std::string& name, std::vector<std::string> depends, std::string md5, int fileSize,
                           std::int64_t buildTime);
    bool AddAssetData(std::string_view key, AssetData data);
    void Save(const std::string& outFolder) const;
    void Dump() const;

private:
    std::list<AssetDataPackage>::iterator Find(std::string_view key);
    void Add(AssetDataPackage package);

    /// In the order loaded: the earliest wins a name that several have.
    std::vector<const AssetDataPackage*> m_ActiveAssetDataPackages;
    std::list<AssetDataPackage> m_AllAssetDataPackages;
    std::list<AssetDataPackage> m_Replaced;
};

namespace ABUnitHelper {

/// The bundles of the new table that replace one of the old. With `addNew`, every one that is new or differs.
std::vector<ABUnit> CalculateLateList(const AssetDataTable& oldTable, const AssetDataTable& newTable, bool addNew);

}  // namespace ABUnitHelper

}  // namespace Zeb
