#pragma once

namespace Zeb::Engine {

/// Makes the drawing components known to templates, and the drawing assets to the loader.
void RegisterRenderTypes();

}  // namespace Zeb::Engine
