#pragma once

#include "core/toolkit/MultipleValueWrap.h"

namespace Zeb {

/// The multipliers that a simulated scene may scale its prices and speeds by; each starts at 1, leaving all as it is.
struct SimulationValueControl {
    MultipleValueWrap starPrice{1};
    MultipleValueWrap BultgangValue{1};
    MultipleValueWrap hammerSpeed{1};
    MultipleValueWrap tapMultiple{1};
    MultipleValueWrap noteSpeed{1};
};

}  // namespace Zeb
