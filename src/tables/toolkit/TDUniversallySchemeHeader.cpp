/*
 * Finds a column's index by name; a stored 0 and a miss look alike.
 */
#include "tables/toolkit/TDUniversallySchemeHeader.h"

namespace Zeb {

int TDUniversallySchemeHeader::GetFieldTypeIndex(std::string_view fieldName) const {
    const auto found = fieldTypeIndex.find(fieldName);
    return found == fieldTypeIndex.end() ? 0 : found->second;
}

}  // namespace Zeb
