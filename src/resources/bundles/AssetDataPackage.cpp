/*
 * Keeps one package's bundles and assets in two arrays joined by an index, with a map from
 * lower-case names to asset positions. A lookup usually goes from the name to the asset record and
 * on through its index to the bundle. A bundle added here is also entered as an asset under its
 * own name, so one lookup serves both kinds of name. Loading builds a complete value before it
 * replaces the content. Pointers handed out lead into the arrays, so adding, loading or resetting
 * can end them.
 */
#include "resources/bundles/AssetDataPackage.h"

#include <sstream>

#include "core/crypto/EncryptUtil.h"
#include "core/helpers/TextUtil.h"
#include "core/log/Log.h"
#include "resources/ProjectPathConfig.h"
#include "resources/files/FileMgr.h"
#include "resources/serialize/SerializeHelper.h"

namespace Zeb {

// A bundle "ui/panel" with digest "ab12", time 5, size 2048 and one dependency "ui/base" gives
// "ABName:ui/panel<ab12>-<5>-<2048B> #:ui/base".
std::string ABUnit::ToString() const {
    std::string text = Format("ABName:{0}<{1}>-<{2}>-<{3}B>", abName, md5, buildTime, fileSize);
    for (const std::string& dependency : abDepends) {
        text += Format(" #:{0}", dependency);
    }
    return text;
}

bool ABUnit::IsDigestOf(std::string_view bytes) const {
    // Only the stored text is raised to capitals, so the comparison counts on Md532 giving
    // capitals.
    return EncryptUtil::Md532(bytes) == TextUtil::ToUpper(md5);
}

AssetDataPackage::AssetDataPackage(std::string key, std::string exportPath, std::int64_t buildTime)
    : m_Key(std::move(key)), m_BuildTime(buildTime), m_ExportPath(std::move(exportPath)) {}

bool AssetDataPackage::LoadFromFile(const std::string& path) {
    return Load(FileMgr::S()->OpenReadStream(path), path);
}

bool AssetDataPackage::LoadFromBytes(std::string_view bytes, const std::string& path) {
    // The stream gets its own copy of the bytes, so the view need not outlive the call.
    return Load(std::make_unique<std::istringstream>(std::string(bytes)), path);
}

bool AssetDataPackage::Load(std::unique_ptr<std::istream> stream, const std::string& path) {
    const std::optional<Nrbf::Object> object = SerializeHelper::DeserializeBinary(std::move(stream));
    if (!object) {
        Log::e("Failed Deserialize AssetDataTable:" + path);
        return false;
    }
    std::optional<SerializeData> data = SerializeData::FromObject(*object);
    if (!data) {
        Log::e("Failed Load AssetDataTable:" + path);
        return false;
    }
    // This must come before the loop below, because AddAssetData refuses names that are still in
    // the map.
    Reset();
    m_FolderPath = path;
    m_Key = data->key;
    m_BuildTime = data->buildTime;
    // The bundles go in before the assets, so that AddAssetData can name them when it reports a
    // duplicate.
    m_ABUnitArray = std::move(data->abUnitArray);
    for (AssetData& asset : data->assetDataArray) {
        AddAssetData(std::move(asset));
    }
    return true;
}

// The map holds positions in the asset array, so the two must be emptied together. Key, build time
// and paths stay.
void AssetDataPackage::Reset() {
    m_ABUnitArray.clear();
    m_AssetDataArray.clear();
    m_AssetDataMap.clear();
}

const AssetData* AssetDataPackage::GetAssetData(std::string_view name) const {
    const auto found = m_AssetDataMap.find(TextUtil::ToLower(name));
    return found == m_AssetDataMap.end() ? nullptr : &m_AssetDataArray[found->second];
}

std::optional<std::string> AssetDataPackage::GetAssetBundleName(std::string_view name, int index) const {
    // The name only shows that this package is the one meant; the bundle comes from `index`, not
    // from the asset's own record.
    const ABUnit* bundle = m_AssetDataMap.contains(name) ? BundleAt(index) : nullptr;
    return bundle ? std::optional(bundle->abName) : std::nullopt;
}

std::optional<std::string> AssetDataPackage::GetAssetBundlePath(std::string_view name) const {
    const ABUnit* bundle = GetABUnit(name);
    return bundle ? std::optional(m_FolderPath + bundle->abName) : std::nullopt;
}

const ABUnit* AssetDataPackage::GetABUnit(std::string_view name) const {
    const AssetData* data = GetAssetData(name);
    return data ? BundleAt(data->assetBundleIndex) : nullptr;
}

std::optional<std::vector<std::string>> AssetDataPackage::GetAssetBundleDepends(std::string_view name) const {
    const ABUnit* bundle = GetABUnit(name);
    return bundle ? std::optional(bundle->abDepends) : std::nullopt;
}

int AssetDataPackage::GetAssetBundleIndex(std::string_view name) const {
    if (const AssetData* data = GetAssetData(name)) {
        return data->assetBundleIndex;
    }
    Log::w("Failed Find AssetBundleIndex By Name:{0}", name);
    return -1;
}

int AssetDataPackage::AddAssetBundleName(ABUnit bundle) {
    if (bundle.abName.empty()) {
        return -1;
    }
    // A known bundle keeps its first record: the new digest, dependencies and size are dropped.
    if (const AssetData* known = GetAssetData(bundle.abName)) {
        return known->assetBundleIndex;
    }
    const int index = static_cast<int>(m_ABUnitArray.size());
    // With two bundles present the new one gets index 2, the place that push_back fills next. The
    // record copies the name, so it must be made before the bundle is moved away.
    AddAssetData({bundle.abName, index, eResType::kAssetBundle});
    m_ABUnitArray.push_back(std::move(bundle));
    return index;
}

bool AssetDataPackage::AddAssetData(AssetData data) {
    const std::string key = TextUtil::ToLower(data.assetName);
    if (key.ends_with(' ')) {
        Log::e("Asset Name Is InValid:" + key);
    }
    // With five assets stored, a new name maps to 5. An existing entry is left alone, so the first
    // asset of a name wins and `entry` leads to it.
    const auto [entry, isNew] = m_AssetDataMap.emplace(key, m_AssetDataArray.size());
    if (isNew) {
        m_AssetDataArray.push_back(std::move(data));
        return true;
    }
    // `data` is still whole here, as it is moved from only in the branch that returns.
    const auto bundleName = [&](const AssetData& asset) {
        const ABUnit* bundle = BundleAt(asset.assetBundleIndex);
        return bundle ? bundle->abName : std::string();
    };
    const std::string oldBundle = bundleName(m_AssetDataArray[entry->second]);
    const std::string message =
        Format("Already Add AssetData :{0} \n OldAB:{1}      NewAB:{2}", data.assetName, oldBundle, bundleName(data));
    // Atlases and animation frames are commonly named alike from one bundle to the next.
    if (data.assetName.ends_with("spritesdata") || oldBundle.find("anim") != std::string::npos) {
        Log::w(message);
    } else {
        Log::e(message);
    }
    return false;
}

AssetDataPackage::SerializeData AssetDataPackage::GetSerializeData() const {
    // Fields are matched by position, so this order must follow the declaration of SerializeData.
    return {m_Key, m_ABUnitArray, m_AssetDataArray, m_BuildTime};
}

void AssetDataPackage::Save(const std::string& outFolder) const {
    // No slash is put between the first two parts, so `outFolder` must bring its own: "out/" and
    // "ui" give "out/ui/" and then the file name.
    const std::string path = Format("{0}{1}/{2}", outFolder, m_ExportPath, ProjectPathConfig::abConfigfileName());
    const Nrbf::Object object = GetSerializeData().ToObject();
    if (SerializeHelper::SerializeBinary(path, &object)) {
        Log::i("Success Save AssetDataTable:" + path);
    } else {
        Log::e("Failed Save AssetDataTable:" + path);
    }
}

void AssetDataPackage::Dump() const {
    constexpr std::string_view BEGIN = " #DUMP AssetBundleNameArray BEGIN";
    constexpr std::string_view END = " #DUMP AssetBundleNameArray END";
    Log::i("#DUMP AssetDataGroup :" + m_Key);
    Log::i(BEGIN);
    for (const ABUnit& bundle : m_ABUnitArray) {
        Log::i(bundle);
    }
    Log::i(END);
    Log::i(BEGIN);
    for (const AssetData& data : m_AssetDataArray) {
        Log::i(TextUtil::ToLower(data.assetName));
    }
    Log::i(END);
    Log::i("#DUMP AssetDataGroup END");
}

// With three bundles, 0 to 2 are valid, while -1 and 3 give null, which callers turn into an empty
// answer.
const ABUnit* AssetDataPackage::BundleAt(int index) const {
    // The index comes from a file, which may have come from a server.
    return index >= 0 && index < std::ssize(m_ABUnitArray) ? &m_ABUnitArray[index] : nullptr;
}

}  // namespace Zeb
