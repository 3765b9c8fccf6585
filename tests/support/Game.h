#pragma once

#include <chrono>

#include <sys/types.h>

#include "engine/system/Json.h"
#include "support/Panels.h"

namespace Zeb::Testing {

/// Whether this is a build with a sanitizer, whose every step is some times slower and whose start maps terabytes.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
inline constexpr bool SANITIZED = true;
#else
inline constexpr bool SANITIZED = false;
#endif

/// Stores the preference of a player who has finished the tutorial.
void SkipTutorial();

/// Starts the whole game and plays until the home panel has settled, which it returns.
AbstractPanel& StartGame();

/// What the player's save file holds; null without a readable one.
Json SavedPlayer();

/// Waits for a started program to end: its exit status, or -1 when a signal ended it or it was still there after
/// `limit` and had to be killed.
int WaitForEnd(pid_t process, std::chrono::duration<double> limit);

}  // namespace Zeb::Testing
