/*
 * Registers the toolkit's two components, `ShowFPS` and `VectorEngineTester`, with the engine.
 */
#include "core/CoreTypes.h"

#include "core/toolkit/ShowFPS.h"
#include "core/toolkit/search/VectorEngineTester.h"

namespace Zeb {

void RegisterCoreTypes() {
    RegisterComponents<ShowFPS, VectorEngineTester>();
}

}  // namespace Zeb
