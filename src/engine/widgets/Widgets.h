#pragma once

namespace Zeb::Engine::Widgets {

/// Makes the widget components, and fonts, known to templates and the asset loader.
void RegisterTypes();

}  // namespace Zeb::Engine::Widgets
