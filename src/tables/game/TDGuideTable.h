#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tables/Table.h"

namespace Zeb {

/// One guide of the tutorial.
struct TDGuide : TableRow<TDGuide> {
    static constexpr TableTraits TRAITS{"guide", "TDGuide", MissingKey::Error};
    static ColumnList Columns();
    /// Whether the guides that the game's features wait for are there: without the first, the knife never cuts.
    static bool IsComplete(const std::vector<std::shared_ptr<const TDGuide>>& rows);

    int id = 0;
    /// The triggers that start the guide.
    std::string trigger;
    /// The parameters that its directives refer to as #n. Without the column, "#n" is a text like any other.
    std::optional<std::string> commonParam;
    /// The guide that must be finished first; 0 or less for none.
    int requireGuideId = 0;
    /// When all of these are ready from the start, the guide counts as finished.
    std::string jumpTrigger;
};

using TDGuideTable = Table<TDGuide, &TDGuide::id>;

}  // namespace Zeb
