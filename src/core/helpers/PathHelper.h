#pragma once

#include <string>
#include <string_view>

/// Turns file and asset paths into names and folders.
namespace Zeb::PathHelper {

/// The text before its last point; all of it when there is none, or only a leading one.
std::string FileNameWithoutSuffix(std::string_view name);

/// "Textures/Icons/Gold.png" gives "Gold".
std::string FullAssetPath2Name(std::string_view fullPath);

/// The absolute path of the file's folder, ending in "/".
std::string GetFolderPath(std::string_view filePath);

}  // namespace Zeb::PathHelper
