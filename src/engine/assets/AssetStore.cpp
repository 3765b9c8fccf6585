/*
 * Finds, decodes and shares assets on behalf of the concrete stores. LoadAsset logs failures and
 * returns null, while Load, which decoders reach through PackedAsset, lets them travel up to the
 * outermost request. Both end in Obtain, which returns a living asset or has Decode make one with
 * the decoder registered for its kind. Decoders are common to all stores, and a kind's decoder
 * must be registered before such an asset is loaded.
 */
#include "engine/assets/AssetStore.h"

#include <fmt/format.h>

#include "engine/assets/AssetKind.h"
#include "engine/assets/AssetName.h"
#include "engine/system/EngineLog.h"
#include "engine/system/Immortal.h"

namespace Zeb::Engine {

namespace {

using Decoders = std::map<std::string, AssetDecoder>;

}  // namespace

Bytes StoredEntry::Read(std::size_t offset, std::size_t count) const {
    // Testing the offset first keeps the subtraction from wrapping: with size 10, offset 8 and
    // count 5, 5 exceeds the 2 bytes left.
    RequireData(offset <= size && count <= size - offset, "the data ends too early");
    Bytes bytes = read(offset, count);
    RequireData(bytes.size() == count, "it cannot be read");
    return bytes;
}

Bytes& PackedAsset::bytes() {
    if (!m_Bytes) {
        m_Bytes = entry.ReadAll();
    }
    return *m_Bytes;
}

void AssetStore::RegisterDecoder(std::string_view kind, AssetDecoder decoder) {
    // A second decoder for the same kind replaces the first.
    Immortal<Decoders>()[std::string(kind)] = std::move(decoder);
}

AssetRef<Asset> AssetStore::LoadAsset(std::string_view name) {
    try {
        return Contains(name) ? Obtain(name) : nullptr;
    } catch (const std::exception& error) {
        EngineLog::Error(fmt::format("Cannot load {}", error.what()));
        return nullptr;
    }
}

AssetRef<Asset> AssetStore::Load(std::string_view path, std::type_index kind) {
    AssetStore* holder = FindHolder(path);
    if (!holder) {
        return nullptr;
    }
    AssetRef<Asset> asset = holder->Obtain(path);
    const Asset& loaded = *asset;
    // The class must match exactly unless plain Asset is asked for; a base class in between gives
    // null.
    return kind == typeid(loaded) || kind == typeid(Asset) ? asset : nullptr;
}

Json AssetStore::ReadTemplate(std::string_view path) {
    const AssetStore* holder = FindHolder(path);
    if (!holder) {
        return {};
    }
    const StoredEntry entry = holder->FindEntry(path);
    // Parsed anew at each call and not shared. A scene gives an empty Json, as only the template
    // kind is accepted.
    return entry.kind == AssetKind::TEMPLATE ? Json::Parse(AsText(entry.ReadAll())) : Json();
}

AssetRef<Asset> AssetStore::Obtain(std::string_view name) {
    const std::string key = FoldCase(name);
    // The map holds weak pointers, so an asset whose last holder has let go is decoded again.
    AssetRef<Asset> asset = m_Loaded[key].lock();
    if (asset) {
        return asset;
    }
    // If A needs B and B needs A, the second request for A finds its key here and throws instead
    // of recursing without end. Each level erases its own key on the way out, so a later attempt
    // can start afresh.
    if (!m_Decoding.insert(key).second) {
        throw JsonError(fmt::format("\"{}\" refers to itself", name));
    }
    try {
        m_Loaded[key] = asset = Decode(FindEntry(name));
    } catch (const std::exception& error) {
        m_Decoding.erase(key);
        // As a JsonError, the template that asked for this asset adds its own place on the way up.
        throw JsonError(fmt::format("\"{}\": {}", name, error.what()));
    }
    m_Decoding.erase(key);
    return asset;
}

AssetRef<Asset> AssetStore::Decode(StoredEntry entry) {
    const auto decoder = Immortal<Decoders>().find(entry.kind);
    if (decoder == Immortal<Decoders>().end()) {
        throw BadDataError(fmt::format("nothing decodes a \"{}\"", entry.kind));
    }
    PackedAsset packed(std::move(entry), *this);
    AssetRef<Asset> asset = decoder->second(packed);
    RequireData(asset != nullptr, "it cannot be decoded");
    asset->SetName(packed.name());
    return asset;
}

}  // namespace Zeb::Engine
