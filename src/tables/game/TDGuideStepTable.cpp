/*
 * Binds the guide step columns to their fields and picks out the steps of one guide. The first and
 * last step are simply the ends of that filtered list, so they depend on the order in which the
 * rows come.
 */
#include "tables/game/TDGuideStepTable.h"

namespace Zeb {

TDGuideStep::ColumnList TDGuideStep::Columns() {
    return {
        {"Id", &TDGuideStep::id},
        {"GuideID", &TDGuideStep::guideID},
        {"Trigger", &TDGuideStep::trigger},
        {"Command", &TDGuideStep::command},
        {"CommonParam", &TDGuideStep::commonParam},
        {"RequireStepId", &TDGuideStep::requireStepId},
        {"KeyFrame", &TDGuideStep::keyFrame},
    };
}

TDGuideStepTable::RowList TDGuideStepTable::GetDataAsGuideID(int guideID) {
    return Where(&TDGuideStep::guideID, guideID);
}

TDGuideStepTable::RowPtr TDGuideStepTable::GetGuideFirstStep(int guideID) {
    const RowList steps = GetDataAsGuideID(guideID);
    // A guide without steps gives null, since front() on an empty list is undefined.
    return steps.empty() ? nullptr : steps.front();
}

TDGuideStepTable::RowPtr TDGuideStepTable::GetGuideLastStep(int guideID) {
    const RowList steps = GetDataAsGuideID(guideID);
    return steps.empty() ? nullptr : steps.back();
}

}  // namespace Zeb
