#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/helpers/Helper.h"

/// Helpers for texts, paths and colours.
namespace Zeb::Helper {

double String2Double(std::string_view value);
std::vector<bool> String2ListBool(std::string_view value, std::string_view splitter);
std::vector<std::string> String2ListString(std::string_view value, std::string_view splitter);
inline constexpr auto& String2ObjectArray = String2ListString;
std::string ListInt2String(std::span<const int> list, char split);

// Red, green, blue and alpha from 0 to 255. A missing colour is 0 and a missing alpha opaque; empty text is white.
Color String2Color(std::string_view value, char split);
/// "FF8000", without a "#". Bad text is logged and gives white.
Color String2ColorHex(std::string_view value);

/// Reads "a=1&b=2". A repeated key throws std::invalid_argument.
std::map<std::string, std::string> GetUrlParmDict(std::string_view parmStr);

/// A format that does not fit its arguments is logged and comes back unchanged.
std::string SafeFormat(std::string_view format, std::span<const std::string> args);
/// The arguments are separated by ";".
std::string SafeFormat(std::string_view format, std::string_view paramList);

inline std::string StringClone(std::string_view value) {
    return std::string(value);
}
inline bool StringStartWith(std::string_view str, std::string_view value) {
    return str.starts_with(value);
}

/// Whole thousands and a "K" from 10000 on.
std::string FormatAmount(int64_t count);
/// The width of a UTF-8 text in columns: 1 for an ASCII character and 2 for any other.
int GetCharacterCount(std::string_view str);

// The two halves of a call such as "Open(a, b)".
std::string GetFuncName(std::string_view func);
std::vector<std::string> GetFuncParams(std::string_view func);
/// Drops the "_#…" mark from a name and keeps its suffix; empty for a name without the mark.
std::string GetClassName(std::string_view name);

// These take "/" and "\" alike.
/// The name without its suffix; empty when it has none.
std::string GetFileNameFromPath(std::string_view url);
/// Throws std::out_of_range for a path without a folder.
std::string GetDirFromPath(std::string_view url);

/// Goes up `floor` folders, or as many as there are.
std::string BackDir(std::string_view dir, int floor);
/// A failure is logged.
std::optional<std::vector<uint8_t>> LoadDataFromFile(std::string_view path);

}  // namespace Zeb::Helper
