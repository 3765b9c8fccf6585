#pragma once

#include "engine/assets/Asset.h"
#include "engine/system/Json.h"

namespace Zeb::Engine {

/// Turns a template's description into one plain tree: parameters are filled in, and each "include" is replaced by
/// the included template with the includer's changes laid over it. Raises JsonError.
Json ExpandTemplate(const Json& description, AssetSource* assets);

}  // namespace Zeb::Engine
