#pragma once

namespace Zeb {

/// Lets the guide tables name the triggers, commands, runtime parameters and component methods that know nothing of
/// this game.
void RegisterGuideDirectives();

}  // namespace Zeb
