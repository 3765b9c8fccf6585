#pragma once

#include <string>
#include <string_view>

namespace Zeb::Engine {

inline constexpr char32_t REPLACEMENT_CHARACTER = 0xFFFD;

/// Takes the first character off a UTF-8 text that is not empty. A malformed one reads as REPLACEMENT_CHARACTER.
char32_t TakeCodePoint(std::string_view& text);
void AppendCodePoint(std::string& text, char32_t codePoint);
std::u16string ToUtf16(std::string_view text);

}  // namespace Zeb::Engine
