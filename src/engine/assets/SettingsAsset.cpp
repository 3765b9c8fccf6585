/*
 * Picks the reader of a settings class by name from a table that AddClass fills, so a class must
 * be registered before an asset of it is decoded.
 */
#include "engine/assets/SettingsAsset.h"

#include "engine/assets/AssetStore.h"
#include "engine/system/Immortal.h"

namespace Zeb::Engine {

AssetRef<Asset> SettingsAsset::Decode(PackedAsset& packed) {
    Json json = packed.ParseJson();
    const Json* given = json.Find("type");
    // "ui/Colours" gives "Colours"; without a slash, npos + 1 is 0 and the whole name is taken.
    const std::string type = given ? given->AsString() : packed.name().substr(packed.name().rfind('/') + 1);
    const auto reader = Immortal<Readers>().find(type);
    if (reader == Immortal<Readers>().end()) {
        throw JsonError(fmt::format("unknown settings class \"{}\"", type));
    }
    // Leaves only field values for the reader. The type was copied above, so it outlives the
    // member it came from.
    json.Erase("type");
    return reader->second(json, {.assets = &packed.source});
}

void SettingsAsset::AddClass(const std::type_info& type, Reader reader) {
    // Registering a name again replaces its reader.
    Immortal<Readers>()[ClassName(type)] = reader;
}

}  // namespace Zeb::Engine
