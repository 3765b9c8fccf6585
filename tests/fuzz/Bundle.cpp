// A bundle file, shipped or downloaded, and every asset in it.

#include "engine/assets/Bundle.h"

#include "FuzzSupport.h"

using namespace Zeb::Engine;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Zeb::Fuzz::StartGameParts();
    std::shared_ptr<Bundle> bundle;
    try {
        bundle = std::make_shared<Bundle>(BundleFile(Bytes(data, data + size)));
    } catch (const BadDataError&) {
        return 0;
    }
    // A damaged asset is logged and gives null.
    for (const std::string& name : bundle->assetNames()) bundle->LoadAsset(name);
    return 0;
}
