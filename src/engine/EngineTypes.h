#pragma once

namespace Zeb::Engine {

/// Makes the engine's components and kinds of asset known by name, for templates.
void RegisterEngineTypes();

}  // namespace Zeb::Engine
