#pragma once

#include <filesystem>

#include "engine/system/Callback.h"

/// Where the stores of player state say that a save failed, so that the game can tell the player: the log alone is no
/// place for news that progress is being lost. Main thread only.
namespace Zeb::Engine::SaveFailures {

/// Called with the file that could not be written.
Callback<const std::filesystem::path&>& onFailed();

void Report(const std::filesystem::path& file);

}  // namespace Zeb::Engine::SaveFailures
