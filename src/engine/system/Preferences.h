#pragma once

#include <filesystem>
#include <string>
#include <string_view>

/// Small values that outlive a run, by key. They are read from the data folder at first use and written by Save, which
/// the engine also calls on pause and on quit. A key holds one kind of value: read as another, it gives the fallback.
/// Main thread only.
namespace Zeb::Engine::Preferences {

int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);

bool Has(std::string_view key);
void Remove(std::string_view key);
void Clear();

/// Writes the store if it has changed, or with `force` anyway. A failure is logged and reported to `SaveFailures`,
/// and the next call tries again. A file that was there but could not be read is never written over, nor is anything
/// written into a data folder that another game holds.
bool Save(bool force = false);

/// Drops unsaved changes and reads the file again. Of a damaged file the store keeps every line that makes sense; a
/// copy of the file is kept aside, what was wrong with it is logged and reported to `SaveFailures`, and the next save
/// writes what was kept over it.
void Reload();

std::filesystem::path Location();

}  // namespace Zeb::Engine::Preferences
