/*
 * Works on path text alone, except that `GetFolderPath` resolves relative paths against the
 * current directory.
 */
#include "core/helpers/PathHelper.h"

#include <algorithm>
#include <filesystem>

namespace Zeb::PathHelper {

std::string FileNameWithoutSuffix(std::string_view name) {
    const size_t point = name.rfind('.');
    // Without a point, `npos` as the length keeps the whole name; ".png" also stays whole.
    return std::string(point == 0 ? name : name.substr(0, point));
}

std::string FullAssetPath2Name(std::string_view fullPath) {
    const std::string path = FileNameWithoutSuffix(fullPath);
    const size_t slash = path.rfind('/');
    return slash == 0 || slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string GetFolderPath(std::string_view filePath) {
    return std::filesystem::absolute(filePath).lexically_normal().remove_filename().generic_string();
}

std::string Join(std::string_view folder, std::string_view subPath) {
    std::string below(subPath);
    std::ranges::replace(below, '\\', '/');
    std::string joined(folder);
    if (joined.empty()) return below;
    if (!joined.ends_with('/')) joined += '/';
    // For a sub-path of slashes only the search gives `npos`, which `append` would reject by
    // throwing; the cap makes it append nothing.
    return joined.append(below, std::min(below.find_first_not_of('/'), below.size()));
}

}  // namespace Zeb::PathHelper
