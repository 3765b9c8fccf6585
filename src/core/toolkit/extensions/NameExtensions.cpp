/*
 * Tells whether a short or dotted name belongs to a component type.
 */
#include "core/toolkit/extensions/NameExtensions.h"

#include "engine/scene/Component.h"

namespace Zeb::GameExtensions::Detail {

bool IsKnownClass(std::string_view className) {
    const std::size_t point = className.rfind('.');
    const std::string_view shortName = point == std::string_view::npos ? className : className.substr(point + 1);
    const ComponentType* type = ComponentType::Find(shortName);
    // "Other.Timer" is looked up as "Timer", so the full name must match too.
    return type && (shortName == className || FullClassName(type->type) == className);
}

}  // namespace Zeb::GameExtensions::Detail
