/*
 * Turns the outcome of a parse into one message, the first that applies.
 */
#include "tables/TDTableMetaData.h"

namespace Zeb {

std::string ParsedTable::Fault() const {
    // Comes first, so a parse that threw before any row reports its exception, not the lack of
    // rows.
    if (failure) {
        try {
            std::rethrow_exception(failure);
        } catch (const std::exception& error) {
            return error.what();
        }
    }
    if (rows == 0) return "it has no rows";
    if (!cut.empty()) return cut;
    if (!unusable.empty()) return unusable;
    if (!isComplete) return "it lacks rows that the game needs";
    return {};
}

}  // namespace Zeb
