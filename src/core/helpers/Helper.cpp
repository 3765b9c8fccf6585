/*
 * Builds the tolerant readers on `TextUtil::TryParse`, turning its empty result into 0. The list
 * readers pass these converters to `String2List`, and the vectors are read from float lists.
 */
#include "core/helpers/Helper.h"

#include "engine/system/Clock.h"

namespace Zeb::Helper {

int String2Int(std::string_view value) {
    return TextUtil::TryParse<int>(value).value_or(0);
}

int64_t String2Int64(std::string_view value) {
    return TextUtil::TryParse<int64_t>(value).value_or(0);
}

float String2Float(std::string_view value) {
    return TextUtil::TryParse<float>(value).value_or(0);
}

bool String2Bool(std::string_view value) {
    // "2" and " TRUE " give true; "-1", "0" and "1.5" give false, as the last is no whole number.
    return String2Int(value) > 0 || TextUtil::ToLower(TextUtil::Trim(value)) == "true";
}

std::vector<int> String2ListInt(std::string_view value, std::string_view splitter) {
    return String2List(value, splitter, String2Int);
}

std::vector<float> String2ListFloat(std::string_view value, std::string_view splitter) {
    return String2List(value, splitter, String2Float);
}

std::vector<int> String2IntArray(std::string_view data, std::string_view split) {
    // The braces make a list holding one 0; parentheses would make an empty one.
    return data.empty() ? std::vector{0} : String2ListInt(data, split);
}

Vec2 String2Vector2(std::string_view pos, char split) {
    return Vec2(String2Vector3(pos, split));
}

Vec3 String2Vector3(std::string_view pos, char split) {
    std::vector<float> components = String2ListFloat(pos, {&split, 1});
    // Pads with 0 or cuts to three, so the indexes below always exist: "3,4" becomes (3, 4, 0).
    components.resize(Vec3::length());
    return {components[0], components[1], components[2]};
}

bool IsConfigStringValid(std::string_view value) {
    return !value.empty() && value != "-1" && value != "null" && value != "Null" && value != "NULL";
}

int64_t GetCurrentTimeSecond() {
    return Clock::UtcNow().ticks() / TICKS_PER_SECOND;
}

}  // namespace Zeb::Helper
