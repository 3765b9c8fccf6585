/*
 * Reads and writes the player's files so that a write cut short leaves the old contents in place.
 * WriteSafely takes each write through a temporary file, a sync and a rename; WriteStored puts
 * before it the same size limit that ReadStored applies. ReadStored sorts failures into states,
 * one of which ReadProgress turns into an exception. A file that cannot be used is handed to
 * DamagedFile, which remembers it until SetAside has kept it under another name, and whose
 * MakeWritable is to be asked before the file is written over.
 */
#include "engine/system/Files.h"

#include <array>
#include <cerrno>
#include <cstring>
#include <limits>

#include <fmt/format.h>
#include <sys/stat.h>

#include "engine/system/Device.h"
#include "engine/system/EngineLog.h"
#include "engine/system/FileDescriptor.h"

namespace Zeb::Engine::Files {
namespace {

namespace fs = std::filesystem;

constexpr size_t READ_CHUNK = 64 * 1024;
constexpr std::string_view TOO_LARGE = "it is larger than any save";

// To be called straight after the failed call, before another can change errno.
std::error_code LastError() {
    return {errno, std::generic_category()};
}

// Without the sync, the rename in Replace could reach the disk before the bytes do, and a power
// cut would leave an empty or partial file under the real name.
std::error_code WriteAndSync(const fs::path& path, std::string_view bytes) {
    const FileDescriptor file(path, O_WRONLY | O_CREAT | O_TRUNC);
    if (!file.isOpen()) {
        return LastError();
    }
    while (!bytes.empty()) {
        // One call may take only part of the bytes, so the loop goes on from where it stopped.
        const ssize_t written = write(file.number(), bytes.data(), bytes.size());
        if (written >= 0) {
            bytes.remove_prefix(static_cast<size_t>(written));
        } else if (errno != EINTR) {
            return LastError();
        }
    }
    return fsync(file.number()) == 0 ? std::error_code() : LastError();
}

/// Reads to the end of the file, but no more than `limit` bytes.
std::error_code ReadAll(int file, std::string& bytes, std::uintmax_t limit) {
    std::array<char, READ_CHUNK> chunk;
    // Zero marks the end of the file. An interrupted read gives a negative count, adds nothing and
    // is tried again.
    while (const ssize_t count = read(file, chunk.data(), chunk.size())) {
        if (count < 0 && errno != EINTR) return LastError();
        if (count > 0) bytes.append(chunk.data(), static_cast<size_t>(count));
        // A file of exactly `limit` bytes passes. The check follows each chunk, so no more than
        // one chunk is held beyond the limit.
        if (bytes.size() > limit) return std::make_error_code(std::errc::file_too_large);
    }
    return {};
}

std::error_code SyncFolder(const fs::path& path) {
    const FileDescriptor folder(path, O_RDONLY | O_DIRECTORY);
    // Some file systems cannot sync a folder at all, and say so with EINVAL.
    const bool synced = folder.isOpen() && (fsync(folder.number()) == 0 || errno == EINVAL);
    return synced ? std::error_code() : LastError();
}

// Each step runs only if those before it succeeded, so the old file is untouched until the rename.
// An error from the last sync comes when the new file is already in place. `temporary` must be on
// the same file system as `path`, since a rename cannot cross to another.
std::error_code Replace(const fs::path& path, const fs::path& temporary, std::string_view bytes) {
    const fs::path folder = path.has_parent_path() ? path.parent_path() : ".";
    std::error_code error = MakeFolders(folder);
    if (!error) {
        error = WriteAndSync(temporary, bytes);
    }
    if (!error) {
        fs::rename(temporary, path, error);
    }
    // The rename is only on the disk once its folder is.
    return error ? error : SyncFolder(folder);
}

}  // namespace

// Works from the top down by calling itself for the parent first: for a/b/c with only a there, it
// makes b and syncs a, then makes c and syncs b.
std::error_code MakeFolders(const fs::path& folder) {
    fs::path clean = folder.lexically_normal();
    // A path such as "a/b/" ends in an empty name, and its parent_path is "a/b", the folder meant.
    if (!clean.has_filename()) clean = clean.parent_path();
    if (std::error_code ignored; clean.empty() || fs::is_directory(clean, ignored)) return {};
    const fs::path parent = clean.has_parent_path() ? clean.parent_path() : ".";
    // "." counts as its own parent here, and without this test the calls would never end if it
    // were not a folder.
    if (parent != clean) {
        if (const std::error_code error = MakeFolders(parent)) return error;
    }
    // Another thread may have made it meanwhile.
    if (mkdir(clean.c_str(), S_IRWXU | S_IRWXG | S_IRWXO) != 0 && errno != EEXIST) return LastError();
    // EEXIST is also what mkdir gives when a plain file has the name, so that it is a folder has
    // yet to be shown.
    if (std::error_code ignored; !fs::is_directory(clean, ignored)) {
        return std::make_error_code(std::errc::not_a_directory);
    }
    // A new folder is only on the disk once the folder that names it is.
    return SyncFolder(parent);
}

std::optional<std::string> Read(const fs::path& path) {
    const FileDescriptor file(path, O_RDONLY);
    std::string bytes;
    if (!file.isOpen() || ReadAll(file.number(), bytes, std::numeric_limits<std::uintmax_t>::max())) {
        return std::nullopt;
    }
    return bytes;
}

// Gives a state for every outcome instead of throwing; on failure the bytes are empty and
// `problem` says why. Inside, Read and Unreadable mean the states, not the function and the
// exception of those names.
Stored ReadStored(const fs::path& path) {
    using enum Stored::State;
    const auto failed = [](Stored::State state, std::string_view problem) {
        return Stored{state, {}, std::string(problem)};
    };
    const auto checkKind = [&](const struct stat& status) -> std::optional<Stored> {
        if (!S_ISREG(status.st_mode)) return failed(Damaged, "it is not a plain file");
        if (static_cast<std::uintmax_t>(status.st_size) > MAX_STORED_BYTES) return failed(Damaged, TOO_LARGE);
        return std::nullopt;
    };
    // Looked at before it is opened, since opening a pipe waits for a writer and opening a device may do anything.
    struct stat status {};
    if (stat(path.c_str(), &status) != 0) {
        // Copied because LinkToNothing makes system calls of its own, which may change errno.
        const int error = errno;
        if (error != ENOENT) return failed(Unreadable, std::strerror(error));
        if (std::optional<std::string> link = LinkToNothing(path)) return failed(Unreadable, *link);
        return failed(Missing, std::strerror(error));
    }
    if (auto refused = checkKind(status)) return std::move(*refused);
    // With O_NONBLOCK, a pipe put there since the first look opens at once instead of waiting for
    // a writer, and is then refused by its kind.
    const FileDescriptor file(path, O_RDONLY | O_NONBLOCK);
    if (!file.isOpen() || fstat(file.number(), &status) != 0) return failed(Unreadable, std::strerror(errno));
    // It may have been swapped for another since.
    if (auto refused = checkKind(status)) return std::move(*refused);
    Stored stored{Read};
    if (const std::error_code error = ReadAll(file.number(), stored.bytes, MAX_STORED_BYTES)) {
        // It may also have grown while it was read.
        if (error == std::errc::file_too_large) return failed(Damaged, TOO_LARGE);
        return failed(Unreadable, error.message());
    }
    return stored;
}

std::optional<std::string> LinkToNothing(const fs::path& path) {
    const fs::path clean = path.lexically_normal();
    // With a slash at its end, the path would make lstat follow the link instead of looking at the
    // link itself.
    const fs::path link = clean.has_filename() ? clean : clean.parent_path();
    struct stat status {};
    if (lstat(link.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) return std::nullopt;
    // Only a missing target counts: a link that leads round in a circle or through a folder closed
    // to the game gives nothing here.
    if (stat(link.c_str(), &status) == 0 || errno != ENOENT) return std::nullopt;
    std::error_code error;
    fs::path target = fs::read_symlink(link, error);
    if (error) return std::nullopt;
    // Named as the player would find it, wherever the game was started from.
    if (target.is_relative()) target = (link.parent_path() / target).lexically_normal();
    return fmt::format("it is a link to {}, a place that does not exist", target.string());
}

// `problem` ends the sentence, so it is to be a clause without a full stop.
Unreadable::Unreadable(const fs::path& file, std::string_view problem)
    : std::runtime_error(fmt::format("{} cannot read the player's progress in {}: {}.", Device::PRODUCT_NAME,
                                     file.lexically_normal().string(), problem)) {}

// Missing and Damaged come back as states for the caller to act on; only a file that is there but
// cannot be read throws.
Stored ReadProgress(const fs::path& path) {
    Stored stored = ReadStored(path);
    if (stored.state == Stored::State::Unreadable) throw Unreadable(path, stored.problem);
    return stored;
}

// Refuses what ReadStored would later call damaged for its size; exactly MAX_STORED_BYTES passes
// in both.
bool WriteStored(const fs::path& path, std::string_view bytes) {
    if (bytes.size() > MAX_STORED_BYTES) {
        EngineLog::Error(fmt::format("Cannot write {}: its {} bytes are more than the {} that any save may hold",
                                     path.string(), bytes.size(), MAX_STORED_BYTES));
        return false;
    }
    return WriteSafely(path, bytes);
}

bool WriteSafely(const fs::path& path, std::string_view bytes) {
    // In the same folder as the file, as the rename needs. Each write to one path uses this same
    // name, so two must not overlap.
    const fs::path temporary = path.string() + ".tmp";
    const std::error_code error = Replace(path, temporary, bytes);
    if (error) {
        unlink(temporary.c_str());
        EngineLog::Error(fmt::format("Cannot write {}: {}", path.string(), error.message()));
    }
    return !error;
}

// With `asRead`, those bytes are written as the copy and the file stays where it is; without it,
// the file itself is moved. `fault` and `instead` are clauses that go into the log line.
std::optional<fs::path> SetAside(const fs::path& path, std::string_view fault, std::string_view instead,
                                 std::optional<std::string_view> asRead) {
    const fs::path file = path.lexically_normal();
    fs::path aside = file.string() + ".damaged";
    std::error_code error;
    // Tries .damaged, .damaged2, .damaged3 and so on, so that no earlier copy is replaced.
    // symlink_status does not follow links, so a link to nothing also counts as a name taken.
    for (int copy = 2; fs::exists(fs::symlink_status(aside, error)); ++copy) {
        aside = fmt::format("{}.damaged{}", file.string(), copy);
    }
    // The look that found the name free may have left a "not found" error here, which would pass
    // for a failure below.
    error.clear();
    if (asRead) {
        // Written whole before anything replaces the file, so that at no moment is the copy all there is.
        if (!WriteSafely(aside, *asRead)) error = std::make_error_code(std::errc::io_error);
    } else {
        fs::rename(file, aside, error);
        if (!error) error = SyncFolder(file.has_parent_path() ? file.parent_path() : ".");
    }
    if (error) {
        EngineLog::Error(fmt::format("{} cannot be used ({}), nor be kept aside ({}), so {}", file.string(), fault,
                                     error.message(), instead));
        return std::nullopt;
    }
    EngineLog::Warning(
        fmt::format("{} cannot be used ({}), so {}; it is kept as {}", file.string(), fault, instead, aside.string()));
    return aside;
}

// Tries at once; if that fails, the details stay in m_Pending for MakeWritable to try again.
void DamagedFile::Note(fs::path path, std::string fault, std::string instead, std::optional<std::string> asRead) {
    m_Pending = Pending{std::move(path), std::move(fault), std::move(instead), std::move(asRead)};
    KeepAside();
}

// True when nothing is pending. Otherwise each call makes a new attempt, so saving can resume once
// the cause, such as a full disk, is gone.
bool DamagedFile::MakeWritable() {
    if (KeepAside()) return true;
    EngineLog::Error(
        fmt::format("Not saving: {} would be written over before it is kept aside", m_Pending->path.string()));
    return false;
}

bool DamagedFile::KeepAside() {
    if (m_Pending && SetAside(m_Pending->path, m_Pending->fault, m_Pending->instead, m_Pending->asRead)) {
        m_Pending.reset();
    }
    return !m_Pending;
}

std::optional<std::filesystem::path> PathInside(const std::filesystem::path& folder, std::string_view name) {
    // Normalised first, so that "a/../b" becomes "b" and passes, while "a/../../b" becomes "../b"
    // and is refused by its first part.
    const std::filesystem::path relative = std::filesystem::path(name).lexically_normal();
    // Turns down an empty name, "a/" and "a/..", which name no file, and a name with a NUL, at
    // which system calls would cut it short.
    const bool namesFile = relative.has_filename() && relative != "." && name.find('\0') == std::string_view::npos;
    if (!namesFile || relative.is_absolute() || *relative.begin() == "..") return std::nullopt;
    return folder / relative;
}

}  // namespace Zeb::Engine::Files
