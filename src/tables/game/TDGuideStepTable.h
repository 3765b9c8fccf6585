#pragma once

#include <optional>
#include <string>

#include "tables/Table.h"

namespace Zeb {

/// One step of a tutorial guide. Ids ascend within a guide.
struct TDGuideStep : TableRow<TDGuideStep> {
    static constexpr TableTraits TRAITS{"guide_step", "TDGuideStep", MissingKey::Error};
    static ColumnList Columns();

    int id = 0;
    int guideID = 0;
    std::string trigger;
    std::string command;
    /// The parameters that its directives refer to as #n. Without the column, "#n" is a text like any other.
    std::optional<std::string> commonParam;
    /// The step that must be finished first; 0 or less for none.
    int requireStepId = 0;
    /// A restarted game resumes the guide after the last finished step that has this set.
    bool keyFrame = false;
};

class TDGuideStepTable : public Table<TDGuideStep, &TDGuideStep::id> {
public:
    static RowList GetDataAsGuideID(int guideID);
    static RowPtr GetGuideFirstStep(int guideID);
    static RowPtr GetGuideLastStep(int guideID);
};

}  // namespace Zeb
