/*
 * Builds the message for a failed typed read; a position past the end reports "missing" as the
 * found type.
 */
#include "core/events/EventArgs.h"

#include <stdexcept>

#include "core/text/Format.h"

namespace Zeb {

void EventArgs::ThrowMismatch(std::size_t index, const std::type_info& wanted) const {
    const std::string found = index < size() ? ClassName(m_Values[index].type()) : "missing";
    throw std::invalid_argument(Format("Argument {0} should be {1}, but is {2}", index, ClassName(wanted), found));
}

}  // namespace Zeb
