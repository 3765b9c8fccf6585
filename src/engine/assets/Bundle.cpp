#include "engine/assets/Bundle.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/assets/AssetName.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Package.h"
#include "engine/system/EngineLog.h"
#include "engine/system/Files.h"
#include "engine/system/Immortal.h"

namespace Zeb::Engine {

namespace {

/// The newest first.
using OpenBundles = std::vector<Bundle*>;

std::optional<Bytes> ReadPath(const std::string& path) {
    if (const std::optional<std::string> entry = Package::EntryOf(path)) {
        return Package::Main() ? Package::Main()->Read(*entry) : std::nullopt;
    }
    const std::optional<std::string> content = Files::Read(path);
    return content ? std::optional(ToBytes(*content)) : std::nullopt;
}

}  // namespace

AssetRef<Bundle> Bundle::LoadFromFile(const std::string& path) {
    try {
        const std::optional<Bytes> bytes = ReadPath(path);
        return bytes ? std::make_shared<Bundle>(BundleData::Decode(*bytes)) : nullptr;
    } catch (const BadDataError& error) {
        EngineLog::Warning(fmt::format("The bundle {} is damaged: {}", path, error.what()));
        return nullptr;
    }
}

std::shared_ptr<LoadRequest> Bundle::LoadFromFileAsync(std::string path) {
    return LoadRequest::Start([path = std::move(path)] { return LoadFromFile(path); });
}

Bundle::Bundle(BundleData data) : m_Dependencies(std::move(data.dependencies)) {
    SetName(std::move(data.name));
    for (AssetEntry& entry : data.entries) {
        m_Entries.try_emplace(FoldCase(entry.name), std::move(entry));
    }
    Immortal<OpenBundles>().insert(Immortal<OpenBundles>().begin(), this);
}

Bundle::~Bundle() {
    std::erase(Immortal<OpenBundles>(), this);
}

std::shared_ptr<LoadRequest> Bundle::LoadAssetAsync(std::string name) {
    return LoadRequest::Start([self = shared_from_this(), name = std::move(name)] { return self->LoadAsset(name); });
}

bool Bundle::Contains(std::string_view name) const {
    return m_Entries.contains(FoldCase(name));
}

std::vector<std::string> Bundle::assetNames() const {
    std::vector<std::string> names;
    for (const auto& [key, entry] : m_Entries) {
        names.push_back(entry.name);
    }
    return names;
}

AssetEntry Bundle::ReadEntry(std::string_view name) const {
    return m_Entries.at(FoldCase(name));
}

AssetStore* Bundle::FindHolder(std::string_view name) {
    if (Contains(name)) {
        return this;
    }
    for (Bundle* other : Immortal<OpenBundles>()) {
        if (std::ranges::count(m_Dependencies, other->name()) > 0 && other->Contains(name)) {
            return other;
        }
    }
    return Assets::BuiltIn().Contains(name) ? &Assets::BuiltIn() : nullptr;
}

}  // namespace Zeb::Engine
