#pragma once

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "engine/assets/Asset.h"
#include "engine/assets/PackedFormats.h"

namespace Zeb::Engine {

/// An entry of a store, not yet read.
struct StoredEntry {
    /// As the store spells it.
    std::string name;
    /// One of AssetKind.
    std::string kind;
    std::size_t size = 0;
    PartReader read;

    /// Raises BadDataError when fewer bytes than that can be read.
    Bytes Read(std::size_t offset, std::size_t count) const;
    Bytes ReadAll() const { return Read(0, size); }
};

/// What a decoder makes an asset from. The entry is read only as far as the decoder asks, so that one which keeps a
/// large asset's bytes where they are stored need never hold them in memory.
struct PackedAsset {
    PackedAsset(StoredEntry entry, AssetSource& source) : entry(std::move(entry)), source(source) {}

    const std::string& name() const { return entry.name; }

    StoredEntry entry;
    /// Supplies the assets that this one names.
    AssetSource& source;

    /// The whole entry, read when first asked for. The decoder may take them.
    Bytes& bytes();
    Json ParseJson() { return Json::Parse(AsText(bytes())); }

    /// An asset that this one cannot do without. Raises BadDataError when there is none of that class.
    template <class T>
    AssetRef<T> Require(const std::string& path) const {
        AssetRef<T> asset = std::dynamic_pointer_cast<T>(source.Load(path, typeid(T)));
        if (!asset) throw BadDataError("there is no asset \"" + path + "\" of the kind needed here");
        return asset;
    }

private:
    std::optional<Bytes> m_Bytes;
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
    virtual StoredEntry FindEntry(std::string_view name) const = 0;
    /// The store that holds an asset which one of this store's refers to; null when none does.
    virtual AssetStore* FindHolder(std::string_view name) { return Contains(name) ? this : nullptr; }

private:
    AssetRef<Asset> Load(std::string_view path, std::type_index kind) override;
    Json ReadTemplate(std::string_view path) override;

    AssetRef<Asset> Obtain(std::string_view name);
    AssetRef<Asset> Decode(StoredEntry entry);

    std::map<std::string, std::weak_ptr<Asset>> m_Loaded;
    std::set<std::string> m_Decoding;
};

}  // namespace Zeb::Engine
