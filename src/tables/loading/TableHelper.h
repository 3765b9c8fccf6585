#pragma once

#include <string>
#include <string_view>

namespace Zeb::TableHelper {

/// The name under which the file manager finds a table: a downloaded copy first, else the packaged one.
inline std::string GetTableFilePath(std::string_view fileName) {
    return std::string("config/").append(fileName).append(".txt");
}

}  // namespace Zeb::TableHelper
