#include "resources/kinds/InternalRes.h"

#include "core/log/Log.h"
#include "engine/assets/Assets.h"

namespace Zeb {

std::string InternalRes::Name2Path(std::string_view name) {
    return std::string(name.substr(std::min(PREFIX_KEY.size(), name.size())));
}

bool InternalRes::LoadSync() {
    if (!BeginLoad()) return false;
    const std::string path = Name2Path(name());
    const AssetRef<Asset> loaded = Assets::Load(path);
    if (!loaded) Log::e("Failed to Load Asset From Resources:{0}", path);
    return FinishLoad(loaded);
}

Task InternalRes::StartIEnumeratorTask() {
    if (FailIfAbandoned()) co_return;
    m_Request = Assets::LoadAsync(Name2Path(name()));
    co_await m_Request;
    const AssetRef<Asset> loaded = TakeRequestedAsset();
    // A path that holds nothing fails here as it does in a synchronous load: a ready resource always has its asset.
    if (!loaded) Log::e("Failed to Load Resources:{0}", name());
    FinishLoad(loaded);
}

}  // namespace Zeb
