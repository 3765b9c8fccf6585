/*
 * Serves the package entries below one folder as the built-in asset store, and registers the
 * decoders for texts, settings, templates and scenes. The store lists names and kinds once, when
 * it is constructed, and reads an entry's bytes only when a decoder asks for them. BuiltIn and
 * BuiltInNames use the same store instance.
 */
#include "engine/assets/Assets.h"

#include <fmt/format.h>

#include "engine/assets/Package.h"
#include "engine/assets/SettingsAsset.h"
#include "engine/scene/Template.h"
#include "engine/system/EngineLog.h"
#include "engine/system/Immortal.h"

namespace Zeb::Engine::Assets {

namespace {

constexpr std::string_view FOLDER = "assets/Resources/";

/// Each asset is an entry of the package, "<name>.<kind>", and is read only when it is needed.
class BuiltInStore final : public AssetStore {
public:
    BuiltInStore() {
        if (!Package::Main()) {
            EngineLog::Error(fmt::format("Cannot open the package {}", Package::MainPath().string()));
            // The store stays empty, so Contains is false for every name and FindEntry, which uses
            // the package unchecked, is not reached.
            return;
        }
        for (const std::string& entry : Package::Main()->entryNames()) {
            if (entry.starts_with(FOLDER)) {
                const std::size_t point = entry.rfind('.');
                // "assets/Resources/ui/menu.texture" becomes name "ui/menu" and kind "texture".
                // The kind is not part of the key: of two entries that differ only in kind, the
                // first listed is kept.
                m_Kinds.emplace(entry.substr(FOLDER.size(), point - FOLDER.size()), entry.substr(point + 1));
            }
        }
    }

    // Compares the exact spelling, whereas a Bundle ignores the case of ASCII letters.
    bool Contains(std::string_view name) const override { return m_Kinds.contains(name); }

    std::vector<std::string> names() const {
        std::vector<std::string> names;
        names.reserve(m_Kinds.size());
        for (const auto& [name, kind] : m_Kinds) {
            names.push_back(name);
        }
        return names;
    }

private:
    StoredEntry FindEntry(std::string_view name) const override {
        // The name must be one that Contains accepts, since the result of find is not checked.
        const std::string& kind = m_Kinds.find(name)->second;
        std::string entry = fmt::format("{}{}.{}", FOLDER, name, kind);
        const std::optional<std::size_t> size = Package::Main()->SizeOf(entry);
        RequireData(size.has_value(), "the package is damaged");
        return {std::string(name), kind, *size, std::bind_front(&Package::ReadPart, Package::Main(), std::move(entry))};
    }

    std::map<std::string, std::string, std::less<>> m_Kinds;
};

}  // namespace

AssetStore& BuiltIn() {
    return Immortal<BuiltInStore>();
}

std::vector<std::string> BuiltInNames() {
    return Immortal<BuiltInStore>().names();
}

std::shared_ptr<LoadRequest> LoadAsync(std::string path) {
    // The closure owns the path, so the caller's string need not outlive the call.
    return LoadRequest::Start([path = std::move(path)] { return Load(path); });
}

void RegisterBasicDecoders() {
    RegisterDecoder(AssetKind::TEXT,
                    [](PackedAsset& packed) { return std::make_shared<TextAsset>(AsText(packed.bytes())); });
    RegisterDecoder(AssetKind::SETTINGS, SettingsAsset::Decode);
    // A scene decodes to the same class as a template. The source is handed on so that the
    // template can obtain the assets it names.
    for (const std::string_view kind : {AssetKind::TEMPLATE, AssetKind::SCENE}) {
        RegisterDecoder(kind, [](PackedAsset& packed) {
            return std::make_shared<Template>(packed.name(), packed.ParseJson(), &packed.source);
        });
    }
}

}  // namespace Zeb::Engine::Assets
