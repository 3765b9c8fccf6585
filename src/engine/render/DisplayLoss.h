#pragma once

#include <string_view>

struct SDL_Window;

namespace Zeb::Engine {

/// Told why, from inside whichever call found out, when the display or the window is gone for good. Any further call
/// into SDL, OpenGL or the display would then fail or wait on a dead connection, so it must end the process itself.
using DisplayLost = void (*)(std::string_view why);

/// Left alone, the X library ends the process on the spot when its connection closes (the server ended, or killed the
/// game as a user's kill tool does) and when a request fails because another client destroyed the window. From now
/// on both go to `lost` instead; on other displays this does nothing. `lost` is called once: a window that keeps
/// failing while the game quits is not reported again.
void WatchForDisplayLoss(SDL_Window* window, DisplayLost lost);

}  // namespace Zeb::Engine
