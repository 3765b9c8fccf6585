#pragma once

#include "services/analytics/IDataAnalysisAdapter.h"

namespace Zeb {

/// `own`, then the caller's entries. Where both have a key, the adapter's own value stays.
EventParams JoinParams(EventParams own, const OptionalParams& dic);

}  // namespace Zeb
