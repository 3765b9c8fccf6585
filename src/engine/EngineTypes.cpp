#include "engine/EngineTypes.h"

#include "engine/assets/Assets.h"

namespace Zeb::Engine {

void RegisterEngineTypes() {
    Assets::RegisterBasicDecoders();
}

}  // namespace Zeb::Engine
