#include "core/CoreTypes.h"

#include "core/toolkit/search/VectorEngineTester.h"

namespace Zeb {

void RegisterCoreTypes() {
    RegisterComponents<VectorEngineTester>();
}

}  // namespace Zeb
