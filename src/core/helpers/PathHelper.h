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

/// `subPath` below `folder`, with one "/" between them. The sub-path may separate its parts with backslashes as well as
/// slashes; both become "/", so that a sub-path ending in a backslash names a folder, not a file whose name ends in
/// one.
std::string Join(std::string_view folder, std::string_view subPath);

}  // namespace Zeb::PathHelper
