#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>

/// Whole-file reads and writes. All of them may be called from any thread.
namespace Zeb::Engine::Files {

/// The file's bytes; nothing when it is missing or cannot be read to its end.
std::optional<std::string> Read(const std::filesystem::path& path);

/// The most that a file of player state may hold. Larger ones are neither written nor read, so that whatever the game
/// writes it can read again.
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
/// cannot be opened or read for any other reason (its permissions, a failing disk, a link to nothing) is unreadable:
/// it may well hold good progress, so the caller leaves it where it is.
Stored ReadStored(const std::filesystem::path& path);

/// Why a path that names nothing to follow is not merely missing, in a few words: it is a link to a place that does
/// not exist, such as a drive not mounted now. Starting afresh there would write over the link and lose the way back
/// to what it stands for. Nothing for a path that is no link, or whose place is there. A final slash is ignored, so
/// that a link to a folder is looked at rather than followed.
std::optional<std::string> LinkToNothing(const std::filesystem::path& path);

/// The refusal to go on without a file of player state that is there but cannot be read: it may well hold everything
/// the player has done, so it is left as it is. Its message is one sentence, fit to show to the player.
struct Unreadable : std::runtime_error {
    Unreadable(const std::filesystem::path& file, std::string_view problem);
};

/// As ReadStored, but throws Unreadable for a file that is there and cannot be read.
Stored ReadProgress(const std::filesystem::path& path);

/// As WriteSafely, for a file of player state: bytes beyond MAX_STORED_BYTES are not written, and the file keeps what
/// it held. A refusal is logged.
[[nodiscard]] bool WriteStored(const std::filesystem::path& path, std::string_view bytes);

/// Replaces the file, making its folder if need be, so that a crash or a power cut at any moment leaves either the old
/// bytes or the new. Everything that stores player state goes through here. A failure is logged with its reason.
[[nodiscard]] bool WriteSafely(const std::filesystem::path& path, std::string_view bytes);

/// Makes the folder and those missing above it, each synced into the one above, so that a power cut cannot take
/// away a folder and the files since written into it. Nothing to do for a folder that is there.
std::error_code MakeFolders(const std::filesystem::path& folder);

/// Keeps a file that cannot be used under the name "<name>.damaged" (then ".damaged2" and so on), for whoever wants to
/// look into it, and logs what was wrong with it (`fault`), what the game does `instead`, and where the file is now.
/// Without `asRead`, the file is moved out of the way. With the bytes that were read from it, they are written to the
/// new name and the file stays where it is until the next write replaces it, so that a crash before then leaves it to
/// the next start as it was. Returns the new name, or nothing, also logged, when the file could not be kept.
std::optional<std::filesystem::path> SetAside(const std::filesystem::path& path, std::string_view fault,
                                              std::string_view instead,
                                              std::optional<std::string_view> asRead = std::nullopt);

/// A damaged file of player state that must be kept aside (with SetAside) before anything is written over it, for it
/// may be all that is left of the player's progress. The one rule for every store of player state: the file is kept
/// aside as soon as it is found damaged and, while that fails, tried again before each write, which waits for it.
class DamagedFile {
public:
    /// Notes what is wrong with the file and keeps it aside at once if it can; `asRead` as for SetAside.
    void Note(std::filesystem::path path, std::string fault, std::string instead,
              std::optional<std::string> asRead = std::nullopt);
    /// Whether the file may be written over: true unless it is still to be kept aside, which is tried again first. A
    /// refusal is logged.
    [[nodiscard]] bool MakeWritable();
    /// Forgets a damaged file that was not kept aside, for a store that reads its file afresh.
    void Forget() { m_Pending.reset(); }

private:
    struct Pending {
        std::filesystem::path path;
        std::string fault;
        std::string instead;
        std::optional<std::string> asRead;
    };

    bool KeepAside();

    std::optional<Pending> m_Pending;
};

/// Where a name from outside leads below the folder; nothing when it is absolute, climbs out, or names no file.
std::optional<std::filesystem::path> PathInside(const std::filesystem::path& folder, std::string_view name);

}  // namespace Zeb::Engine::Files
