// The bundle table, an object stream that a download may replace.

#include <cstdio>

#include "FuzzSupport.h"
#include "engine/system/Device.h"
#include "engine/system/Files.h"
#include "resources/bundles/AssetDataPackage.h"

using namespace Zeb;

namespace {

/// Reads the stream as the package does, and asks the package what the game asks of it.
void Use(const std::string& path) {
    AssetDataPackage package;
    if (!package.LoadFromFile(path)) return;
    for (const ABUnit& bundle : package.GetAllABUnit()) {
        package.GetAssetBundleDepends(bundle.abName);
        package.GetAssetBundleIndex(bundle.abName);
    }
    for (const AssetData& asset : package.GetSerializeData().assetDataArray) {
        package.GetAssetBundlePath(asset.assetName);
        package.GetABUnit(asset.assetName);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::optional<Nrbf::Object> object;
    try {
        object = Nrbf::Read({data, size});
    } catch (const Engine::BadDataError&) {
    }
    // An object that was read writes as a stream that reads back as the same object.
    if (object && Nrbf::Read(Nrbf::Write(*object)) != *object) {
        std::fprintf(stderr, "The object changed on its way round\n");
        std::abort();
    }
    const std::string path = (Engine::Device::DataFolder() / "bundle_table.bin").string();
    if (!Engine::Files::WriteSafely(path, Fuzz::Text(data, size))) std::abort();
    Use(path);
    return 0;
}
