#pragma once

namespace Zeb {

/// Lets the guide tables name this game's own triggers and commands.
void RegisterGameGuideDirectives();

}  // namespace Zeb
