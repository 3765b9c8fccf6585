#pragma once

#include <filesystem>
#include <vector>

#include "engine/system/Callback.h"

/// Where the stores of player state say that a save failed, or that one could not be read and was kept aside, so that
/// the game can tell the player: the log alone is no place for news that progress is being lost. Main thread only.
namespace Zeb::Engine::SaveFailures {

/// Called with the file that could not be written.
Callback<const std::filesystem::path&>& onFailed();

void Report(const std::filesystem::path& file);

/// Called with the data folder while another game holds it, so that nothing can be saved there.
Callback<const std::filesystem::path&>& onFolderInUse();

void ReportFolderInUse(const std::filesystem::path& folder);

/// Called with a file that could not be read whole, so that some or all of what it held starts afresh.
Callback<const std::filesystem::path&>& onDamaged();

void ReportDamaged(const std::filesystem::path& file);

/// The files reported damaged so far, for a listener that comes after them: the stores are read before anything can
/// tell the player.
const std::vector<std::filesystem::path>& damaged();

}  // namespace Zeb::Engine::SaveFailures
