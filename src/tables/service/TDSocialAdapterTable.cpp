/*
 * Ties the columns of the social adapter table to the fields of its row.
 */
#include "tables/service/TDSocialAdapterTable.h"

namespace Zeb {

TDSocialAdapter::ColumnList TDSocialAdapter::Columns() {
    return {
        {"Id", &TDSocialAdapter::id},
        {"Param1", &TDSocialAdapter::param1},
        {"Param2", &TDSocialAdapter::param2},
    };
}

}  // namespace Zeb
