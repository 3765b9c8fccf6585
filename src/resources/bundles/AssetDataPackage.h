#pragma once

#include <cstdint>
#include <iosfwd>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "resources/nrbf/Nrbf.h"

namespace Zeb {

/// The kinds of resource. The bundle table stores these numbers, and uses the first three.
enum class eResType : std::int16_t { kAssetBundle, kABAsset, kABScene, kInternal, kNetImageRes, kHotUpdateRes };

/// One bundle file.
struct ABUnit {
    std::string abName;
    std::vector<std::string> abDepends;
    std::string md5;
    std::int64_t buildTime = 0;
    std::int32_t fileSize = 0;

    std::string ToString() const;
    /// Whether the bytes are this bundle's, by its MD5 text in either case.
    bool IsDigestOf(std::string_view bytes) const;
};

/// Says which bundle of its package holds an asset.
struct AssetData {
    std::string assetName;
    std::int32_t assetBundleIndex = 0;
    eResType assetType = eResType::kABAsset;
};

/// A keyed group of bundles and their assets: the content of one bundle configuration file.
class AssetDataPackage {
public:
    /// A package as its file holds it.
    struct SerializeData {
        std::string key;
        std::vector<ABUnit> abUnitArray;
        std::vector<AssetData> assetDataArray;
        std::int64_t buildTime = 0;

        Nrbf::Object ToObject() const;
        /// Nothing for an object of another class.
        static std::optional<SerializeData> FromObject(const Nrbf::Object& object);
    };

    AssetDataPackage() = default;
    AssetDataPackage(std::string key, std::string exportPath, std::int64_t buildTime);

    const std::string& key() const { return m_Key; }
    std::int64_t buildTime() const { return m_BuildTime; }
    const std::string& exportPath() const { return m_ExportPath; }

    /// Takes the content of a plain or packaged file. A failure is logged and changes nothing.
    bool LoadFromFile(const std::string& path);
    /// The same, for a file already read; `path` is where it came from.
    bool LoadFromBytes(std::string_view bytes, const std::string& path);
    void Reset();

    /// In any case of letters.
    const AssetData* GetAssetData(std::string_view name) const;
    /// `name` must be in lower case.
    std::optional<std::string> GetAssetBundleName(std::string_view name, int index) const;
    std::optional<std::string> GetAssetBundlePath(std::string_view name) const;
    /// The bundle of that name, or the one that holds the asset of that name.
    const ABUnit* GetABUnit(std::string_view name) const;
    const std::vector<ABUnit>& GetAllABUnit() const { return m_ABUnitArray; }
    std::optional<std::vector<std::string>> GetAssetBundleDepends(std::string_view name) const;
    /// -1, with a warning, for an unknown bundle.
    int GetAssetBundleIndex(std::string_view name) const;

    /// Returns the bundle's index, or -1 for an empty name.
    int AddAssetBundleName(ABUnit bundle);
    /// Refuses a name that is already there.
    bool AddAssetData(AssetData data);
    SerializeData GetSerializeData() const;
    void Save(const std::string& outFolder) const;
    void Dump() const;

private:
    bool Load(std::unique_ptr<std::istream> stream, const std::string& path);
    const ABUnit* BundleAt(int index) const;

    std::string m_Key;
    std::int64_t m_BuildTime = 0;
    std::string m_ExportPath;
    std::string m_FolderPath;
    std::vector<ABUnit> m_ABUnitArray;
    /// In the order added, which is the order written.
    std::vector<AssetData> m_AssetDataArray;
    /// From the name in lower case to its place in the array.
    std::map<std::string, std::size_t, std::less<>> m_AssetDataMap;
};

}  // namespace Zeb
