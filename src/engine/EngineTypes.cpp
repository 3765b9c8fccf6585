#include "engine/EngineTypes.h"

#include "engine/assets/Assets.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/RenderTypes.h"

namespace Zeb::Engine {

void RegisterEngineTypes() {
    Assets::RegisterBasicDecoders();
    RegisterRenderTypes();
    RegisterComponents<ParticleSystem>();
}

}  // namespace Zeb::Engine
