/*
 * Builds the paths of the data folder, its subfolders and the package's assets, and searches
 * folder trees for an exact name. Each getter keeps its string in a local static, built once on
 * the first call, so later calls return the same reference. The getters for subfolders go through
 * `GetPersistentPath`, which also makes the folder. Both searches share `FindInTree` and differ
 * only in the type of entry they accept.
 */
#include "resources/files/FilePath.h"

#include <filesystem>

#include <fmt/format.h>

#include "core/Prelude.h"
#include "core/helpers/PathHelper.h"
#include "engine/assets/Package.h"
#include "engine/system/Device.h"
#include "engine/system/Files.h"

namespace Zeb::FilePath {

namespace fs = std::filesystem;

namespace {

void FindInTree(const fs::path& folder, std::string_view name, fs::file_type type, std::vector<std::string>& results) {
    std::vector<fs::path> subfolders;
    std::error_code error;
    // A folder that cannot be opened, or an error midway, ends this listing quietly; what was
    // already found stays in `results`.
    for (fs::directory_iterator entry(folder, error); !error && entry != fs::directory_iterator();
         entry.increment(error)) {
        std::error_code ignored;
        // `status` follows links, so a link to a file counts as a regular file here, though linked
        // folders are not searched below.
        if (entry->path().filename() == name && entry->status(ignored).type() == type) {
            results.push_back(entry->path());
        }
        // A link could lead back up the tree.
        if (entry->is_directory(ignored) && !entry->is_symlink(ignored)) {
            subfolders.push_back(entry->path());
        }
    }
    // Descending after the listing has ended puts a folder's own matches first and keeps one
    // folder open at a time, however deep the tree.
    for (const fs::path& subfolder : subfolders) {
        FindInTree(subfolder, name, type, results);
    }
}

}  // namespace

const std::string& persistentDataPath() {
    static const std::string path = Device::DataFolder().string() + "/";
    return path;
}

const std::string& streamingAssetsPath() {
    static const std::string path =
        fmt::format("{}{}{}", Package::MainPath().string(), Package::SEPARATOR, Package::ASSETS);
    return path;
}

const std::string& persistentDataPath4Res() {
    static const std::string path = GetPersistentPath("Res/");
    return path;
}

const std::string& persistentDataPath4Photo() {
    static const std::string path = GetPersistentPath("Photos\\");
    return path;
}

const std::string& persistentDownloadCachePath() {
    static const std::string path = GetPersistentPath("Download/");
    return path;
}

std::string GetPersistentPath(std::string_view subPath) {
    std::string path = PathHelper::Join(persistentDataPath(), subPath);
    // Whoever writes there finds out, and reports it, when the folder could not be made.
    static_cast<void>(Files::MakeFolders(path));
    return path;
}

std::string GetResPathInPersistentOrStream(std::string_view name) {
    const std::string downloaded = persistentDataPath4Res() + std::string(name);
    // The choice is made anew at each call, so a path kept from earlier does not notice a copy
    // that has since arrived or been set aside.
    return IsFile(downloaded) ? downloaded : streamingAssetsPath() + std::string(name);
}

std::string GetParentDir(std::string_view path, int levels) {
    for (; levels > 0; --levels) {
        // Without a "/", `rfind` gives `npos` and the path stays whole. "a/b/c" with 2 levels
        // becomes "a/b", then "a"; a trailing slash uses up a level, as "a/b/" becomes "a/b".
        path = path.substr(0, path.rfind('/'));
    }
    return std::string(path);
}

void GetFileInFolder(const std::string& folder, std::string_view fileName, std::vector<std::string>& results) {
    FindInTree(folder, fileName, fs::file_type::regular, results);
}

void GetFolderInFolder(const std::string& folder, std::string_view folderName, std::vector<std::string>& results) {
    FindInTree(folder, folderName, fs::file_type::directory, results);
}

bool IsFile(const std::string& path) {
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
}

}  // namespace Zeb::FilePath
