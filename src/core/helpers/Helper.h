#pragma once

#include <cstdint>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/Prelude.h"
#include "core/helpers/TextUtil.h"
#include "engine/system/Math.h"

/// Tolerant reading of table and configuration text: what is malformed gives 0 or false. Any thread may call these.
/// `core/toolkit/helpers/` adds more to this namespace.
namespace Zeb::Helper {

int String2Int(std::string_view value);
int64_t String2Int64(std::string_view value);
float String2Float(std::string_view value);
/// True for a whole number above 0 and for the word "true" in any case.
bool String2Bool(std::string_view value);

/// Splits at the first character of `splitter` and converts every piece, empty ones too. Empty text has no pieces.
template <class Convert>
auto String2List(std::string_view value, std::string_view splitter, Convert convert) {
    std::vector<std::invoke_result_t<Convert, std::string_view>> list;
    if (value.empty()) return list;
    for (const std::string_view piece : TextUtil::Split(value, splitter.at(0))) list.push_back(convert(piece));
    return list;
}

std::vector<int> String2ListInt(std::string_view value, std::string_view splitter);
std::vector<float> String2ListFloat(std::string_view value, std::string_view splitter);
/// Like String2ListInt, but empty text gives one 0.
std::vector<int> String2IntArray(std::string_view data, std::string_view split);

// A missing component is 0; extra pieces are ignored.
Vec2 String2Vector2(std::string_view pos, char split = ',');
Vec3 String2Vector3(std::string_view pos, char split = ',');

/// False for the ways in which a table says "nothing": empty, "-1", "null", "Null" and "NULL".
bool IsConfigStringValid(std::string_view value);

/// Whole seconds since 0001-01-01 00:00 UTC, not Unix time. Saved games hold their times in this unit.
int64_t GetCurrentTimeSecond();

}  // namespace Zeb::Helper
