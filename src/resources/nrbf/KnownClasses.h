#pragma once

#include "resources/nrbf/Nrbf.h"

/// The only classes that a stream may hold: those of the bundle table.
namespace Zeb::Nrbf {

const Class& PackageClass();
const Class& BundleClass();
const Class& AssetClass();

/// Null for any other name.
const Class* FindKnownClass(std::string_view name);

}  // namespace Zeb::Nrbf
