#pragma once

#include <string_view>

/// Decides, between the bundles in the package and those downloaded since, which ones the game uses.
namespace Zeb::InstalledBundles {

/// The preferences that remember which package the game last ran with.
inline constexpr std::string_view INNER_RES_PACKAGE = "eirp_1988520905";
inline constexpr std::string_view INNER_RES_BUILDTIME = "eirv_1988520905";

/// Fills the bundle table anew. The first run with a new package deletes the downloads that it supersedes.
void LoadTable();

}  // namespace Zeb::InstalledBundles
