#include "tables/game/TDGuideTable.h"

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

}  // namespace Zeb
