/*
 * Converts a package to and from the generic objects that the serializer reads and writes. Values
 * are found by position alone, so both directions must change together with the class
 * descriptions.
 */
#include "resources/bundles/AssetDataPackage.h"
#include "resources/nrbf/KnownClasses.h"

// Values stand in the order of their class's members in KnownClasses.cpp.

namespace Zeb {

Nrbf::Object AssetDataPackage::SerializeData::ToObject() const {
    Nrbf::Objects bundles;
    for (const ABUnit& unit : abUnitArray) {
        bundles.push_back(
            {&Nrbf::BundleClass(), {unit.abName, unit.abDepends, unit.md5, unit.buildTime, unit.fileSize}});
    }
    Nrbf::Objects assets;
    // The asset type is cast by hand because a scoped enum does not convert to an integer by
    // itself.
    for (const AssetData& data : assetDataArray) {
        assets.push_back(
            {&Nrbf::AssetClass(), {data.assetName, data.assetBundleIndex, static_cast<std::int64_t>(data.assetType)}});
    }
    return {&Nrbf::PackageClass(), {key, bundles, assets, buildTime}};
}

std::optional<AssetDataPackage::SerializeData> AssetDataPackage::SerializeData::FromObject(const Nrbf::Object& object) {
    // Classes are compared by the address of their description, not by name.
    if (object.type != &Nrbf::PackageClass()) {
        return std::nullopt;
    }
    // Build time is value 3, after the two arrays, which start empty and are filled below.
    SerializeData data{.key = object.Get<std::string>(0), .buildTime = object.Get<std::int64_t>(3)};
    for (const Nrbf::Object& unit : object.Get<Nrbf::Objects>(1)) {
        data.abUnitArray.push_back({unit.Get<std::string>(0), unit.Get<Nrbf::Strings>(1), unit.Get<std::string>(2),
                                    unit.Get<std::int64_t>(3), static_cast<std::int32_t>(unit.Get<std::int64_t>(4))});
    }
    for (const Nrbf::Object& asset : object.Get<Nrbf::Objects>(2)) {
        // The bundle index is not checked here; AssetDataPackage::BundleAt does that at lookup.
        data.assetDataArray.push_back({asset.Get<std::string>(0), static_cast<std::int32_t>(asset.Get<std::int64_t>(1)),
                                       static_cast<eResType>(asset.Get<std::int64_t>(2))});
    }
    return data;
}

}  // namespace Zeb
