#pragma once

#include <string>
#include <string_view>
#include <vector>

/// The well-known folders. Each ends in its separator, and those below the data folder are made when first asked for.
namespace Zeb::FilePath {

const std::string& persistentDataPath();
/// The inner path of the package's assets.
const std::string& streamingAssetsPath();
/// Downloaded files that stand in for packaged ones.
const std::string& persistentDataPath4Res();
/// The cached pictures' folder: their file names are appended to it.
const std::string& persistentDataPath4Photo();
const std::string& persistentDownloadCachePath();

/// A folder below the data folder, made when missing; its parts may be separated by either slash.
std::string GetPersistentPath(std::string_view subPath);

/// The downloaded copy's path when there is one, else the packaged file's, whether or not that exists.
std::string GetResPathInPersistentOrStream(std::string_view name);

/// Cuts the path at its last "/", `levels` times.
std::string GetParentDir(std::string_view path, int levels);

/// Appends every file of that name in the folder and below it, a folder's own before those of its subfolders.
void GetFileInFolder(const std::string& folder, std::string_view fileName, std::vector<std::string>& results);
void GetFolderInFolder(const std::string& folder, std::string_view folderName, std::vector<std::string>& results);

/// False, too, for a path that cannot be looked at.
bool IsFile(const std::string& path);

}  // namespace Zeb::FilePath
