#pragma once

#include <string>

#include "tables/Table.h"

namespace Zeb {

/// A text or identifier for the social services.
struct TDSocialAdapter : TableRow<TDSocialAdapter> {
    static constexpr TableTraits TRAITS{"social_adapter", "TDSocialAdapter", MissingKey::Silent};
    static ColumnList Columns();

    std::string id;
    std::string param1;
    std::string param2;
};

using TDSocialAdapterTable = Table<TDSocialAdapter, &TDSocialAdapter::id>;

}  // namespace Zeb
