#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

/// Whole-file reads and writes. All of them may be called from any thread.
namespace Zeb::Engine::Files {

/// The file's bytes; nothing when it is missing or cannot be read to its end.
std::optional<std::string> Read(const std::filesystem::path& path);

/// Larger than any file of player state that the game writes.
constexpr std::uintmax_t MAX_STORED_BYTES = std::uintmax_t{64} << 20U;

/// A file of player state as `ReadStored` found it.
struct Stored {
    enum class State { Read, Missing, Damaged, Unreadable };

    State state = State::Missing;
    std::string bytes;
    /// Why there are no bytes, in a few words.
    std::string problem;
};

/// Reads a file of player state. One that is not a plain file, such as a pipe or a device, or is larger than
/// MAX_STORED_BYTES is damaged and never read, so that it can neither block the game nor fill its memory. One that
/// cannot be opened or read for any other reason (its permissions, a failing disk) is unreadable: it may well hold
/// good progress, so the caller leaves it where it is.
Stored ReadStored(const std::filesystem::path& path);

/// Replaces the file, making its folder if need be, so that a crash or a power cut at any moment leaves either the old
/// bytes or the new. Everything that stores player state goes through here. A failure is logged with its reason.
[[nodiscard]] bool WriteSafely(const std::filesystem::path& path, std::string_view bytes);

/// Makes the folder and those missing above it, each synced into the one above, so that a power cut cannot take
/// away a folder and the files since written into it. Nothing to do for a folder that is there.
std::error_code MakeFolders(const std::filesystem::path& folder);

/// Renames a damaged file to "<name>.damaged" (then ".damaged2" and so on), out of the way of the next write.
/// Returns the new path, or nothing when the file could not be moved.
std::optional<std::filesystem::path> KeepAside(const std::filesystem::path& path);

/// Where a name from outside leads below the folder; nothing when it is absolute, climbs out, or names no file.
std::optional<std::filesystem::path> PathInside(const std::filesystem::path& folder, std::string_view name);

}  // namespace Zeb::Engine::Files
