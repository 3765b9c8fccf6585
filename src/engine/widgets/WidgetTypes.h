#pragma once

namespace Zeb::Engine {

/// Makes the widget components known to templates, and fonts to the asset loader.
void RegisterWidgetTypes();

}  // namespace Zeb::Engine
