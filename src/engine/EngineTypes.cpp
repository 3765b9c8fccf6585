#include "engine/EngineTypes.h"

namespace Zeb::Engine {

void RegisterEngineTypes() {}

}  // namespace Zeb::Engine
