/*
 * Describes the classes of the bundle table as static data that refer to one another by address.
 * The reader compares these addresses and checks the stream against the members, so names, types
 * and order must match the files exactly.
 */
#include "resources/nrbf/KnownClasses.h"

namespace Zeb::Nrbf {

using enum MemberType;

const Class& PackageClass() {
    static const Class type{"Zeb.AssetDataPackage+SerializeData",
                            {{"m_Key", String},
                             {"m_ABUnitArray", ObjectArray, &BundleClass()},
                             {"m_AssetDataArray", ObjectArray, &AssetClass()},
                             {"m_BuildTime", Int64}}};
    return type;
}

const Class& BundleClass() {
    static const Class type{
        "Zeb.ABUnit",
        {{"abName", String}, {"abDepends", StringArray}, {"md5", String}, {"buildTime", Int64}, {"fileSize", Int32}}};
    return type;
}

const Class& AssetClass() {
    static const Class type{"Zeb.AssetData", {{"m_AssetName", String}, {"m_AbIndex", Int32}, {"m_AssetType", Int16}}};
    return type;
}

const Class* FindKnownClass(std::string_view name) {
    for (const Class* type : {&PackageClass(), &BundleClass(), &AssetClass()}) {
        if (type->name == name) {
            return type;
        }
    }
    return nullptr;
}

}  // namespace Zeb::Nrbf
