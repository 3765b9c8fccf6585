#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "engine/assets/Asset.h"
#include "engine/assets/PackedFormats.h"

namespace Zeb::Engine {

/// What a decoder makes an asset from.
struct PackedAsset {
    std::string name;
    /// The decoder may keep them.
    Bytes bytes;
    /// Supplies the assets that this one names.
    AssetSource& source;

    Json ParseJson() const { return Json::Parse(AsText(bytes)); }

    /// An asset that this one cannot do without. Raises BadDataError when there is none of that class.
    template <class T>
    AssetRef<T> Require(const std::string& path) const {
        AssetRef<T> asset = std::dynamic_pointer_cast<T>(source.Load(path, typeid(T)));
        if (!asset) throw BadDataError("there is no asset \"" + path + "\" of the kind needed here");
        return asset;
    }
};

/// Raises an exception for bad data. The store names the asset afterwards.
using AssetDecoder = std::function<AssetRef<Asset>(PackedAsset& packed)>;

/// Packed assets that are decoded when first asked for, and shared for as long as anything holds them.
/// Main thread only.
class AssetStore : private AssetSource {
public:
    static void RegisterDecoder(std::string_view kind, AssetDecoder decoder);

    /// Null when there is none of that name, and, with the reason logged, when it cannot be decoded.
    AssetRef<Asset> LoadAsset(std::string_view name);

    virtual bool Contains(std::string_view name) const = 0;

protected:
    /// Only for a name that the store contains.
    virtual AssetEntry ReadEntry(std::string_view name) const = 0;
    /// The store that holds an asset which one of this store's refers to; null when none does.
    virtual AssetStore* FindHolder(std::string_view name) { return Contains(name) ? this : nullptr; }

private:
    AssetRef<Asset> Load(std::string_view path, std::type_index kind) override;
    Json ReadTemplate(std::string_view path) override;

    AssetRef<Asset> Obtain(std::string_view name);
    AssetRef<Asset> Decode(AssetEntry entry);

    std::map<std::string, std::weak_ptr<Asset>> m_Loaded;
    std::set<std::string> m_Decoding;
};

}  // namespace Zeb::Engine
