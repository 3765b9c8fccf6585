#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "resources/bundles/AssetDataPackage.h"
#include "resources/loading/AbstractRes.h"

namespace Zeb {

using ResCreator = std::function<IRes*(std::string_view name)>;

/// Recognises one form of resource name, and makes its resources.
class IResCreatorWrap {
public:
    virtual ~IResCreatorWrap() = default;
    virtual bool CheckResType(std::string_view name) const = 0;
    virtual IRes* CreateRes(std::string_view name) const = 0;
};

/// Makes the right kind of resource for a name. A name that the bundle table knows is a bundle, or an asset or scene
/// in one. Otherwise its prefix decides, the one registered last first:
///
///     "Resources/" path     a built-in asset
///     "NetImage:" URL       a picture from the web
///     "NetText:" URL        a text from the web
///     "HotUpdateRes:" id    a file to download
///     "LocalMusic:" path    a sound file on this machine
namespace ResFactory {

void RegisterResCreate(std::string_view prefix, ResCreator creator);
void RegisterResCreateWarp(std::unique_ptr<IResCreatorWrap> wrap);

/// Null, with an error logged, when no kind takes the name.
IRes* Create(std::string_view name);
IRes* Create(std::string_view name, eResType assetType);

}  // namespace ResFactory
}  // namespace Zeb
