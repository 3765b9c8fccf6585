#pragma once

#include "engine/system/Json.h"
#include "support/Panels.h"

namespace Zeb::Testing {

/// Stores the preference of a player who has finished the tutorial.
void SkipTutorial();

/// Starts the whole game and plays until the home panel has settled, which it returns.
AbstractPanel& StartGame();

/// What the player's save file holds; null without a readable one.
Json SavedPlayer();

}  // namespace Zeb::Testing
