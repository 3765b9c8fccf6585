#pragma once

#include "engine/assets/Asset.h"
#include "engine/scene/Fields.h"

namespace Zeb::Engine {

struct PackedAsset;

/// Base of the assets that are just field values, read from JSON. The file names the class in "type", or else is
/// named after it.
class SettingsAsset : public Asset {
public:
    template <std::derived_from<SettingsAsset>... Types>
    static void Register() {
        (AddClass(typeid(Types), &Read<Types>), ...);
    }

    static AssetRef<Asset> Decode(PackedAsset& packed);

private:
    using Reader = AssetRef<Asset> (*)(const Json& json, const ReadContext& context);
    using Readers = std::map<std::string, Reader>;

    template <class T>
    static AssetRef<Asset> Read(const Json& json, const ReadContext& context) {
        auto settings = std::make_shared<T>();
        FieldsOf<T>().Read(settings.get(), json, context);
        return settings;
    }

    static void AddClass(const std::type_info& type, Reader reader);
};

}  // namespace Zeb::Engine
