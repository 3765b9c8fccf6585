/*
 * Binds the guide columns to their fields and checks a set of rows for the guides that must be
 * present.
 */
#include "tables/game/TDGuideTable.h"

#include <array>

#include "tables/game/GuideId.h"

namespace Zeb {

TDGuide::ColumnList TDGuide::Columns() {
    return {
        {"Id", &TDGuide::id},
        {"Trigger", &TDGuide::trigger},
        {"CommonParam", &TDGuide::commonParam},
        {"RequireGuideId", &TDGuide::requireGuideId},
        {"JumpTrigger", &TDGuide::jumpTrigger},
    };
}

bool TDGuide::IsComplete(const std::vector<std::shared_ptr<const TDGuide>>& rows) {
    // Compared with the Id column, so renumbering one of these guides in the table means changing
    // GuideId too.
    constexpr std::array AWAITED = {GuideId::FIRST_CUTS, GuideId::FIRST_UPGRADE, GuideId::FIRST_LEVEL_UP};
    return EachHasARow(rows, &TDGuide::id, AWAITED);
}

}  // namespace Zeb
