#pragma once

#include <string_view>

/// The enumerations that guide directives may name by their full type name, such as "Zeb.EventID".
namespace Zeb::GuideEnums {

/// The value of that name. Throws `std::invalid_argument`, naming what is missing, for an unknown type or value.
int ValueOf(std::string_view typeName, std::string_view valueName);

}  // namespace Zeb::GuideEnums
