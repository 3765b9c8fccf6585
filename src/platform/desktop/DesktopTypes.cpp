/*
 * Registers the desktop's own component type, SampleAdCard, with the engine.
 */
#include "platform/PlatformTypes.h"
#include "platform/desktop/ads/SampleAdCard.h"

namespace Zeb::Platform {

void RegisterPlatformTypes() {
    Engine::RegisterComponents<SampleAdCard>();
}

}  // namespace Zeb::Platform
