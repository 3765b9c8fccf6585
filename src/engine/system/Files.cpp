#include "engine/system/Files.h"

#include <array>
#include <cerrno>

#include <fmt/format.h>
#include <sys/stat.h>

#include "engine/system/EngineLog.h"
#include "engine/system/FileDescriptor.h"

namespace Zeb::Engine::Files {
namespace {

namespace fs = std::filesystem;

constexpr size_t READ_CHUNK = 64 * 1024;

std::error_code LastError() {
    return {errno, std::generic_category()};
}

std::error_code WriteAndSync(const fs::path& path, std::string_view bytes) {
    const FileDescriptor file(path, O_WRONLY | O_CREAT | O_TRUNC);
    if (!file.isOpen()) {
        return LastError();
    }
    while (!bytes.empty()) {
        const ssize_t written = write(file.number(), bytes.data(), bytes.size());
        if (written >= 0) {
            bytes.remove_prefix(static_cast<size_t>(written));
        } else if (errno != EINTR) {
            return LastError();
        }
    }
    return fsync(file.number()) == 0 ? std::error_code() : LastError();
}

std::error_code SyncFolder(const fs::path& path) {
    const FileDescriptor folder(path, O_RDONLY | O_DIRECTORY);
    // Some file systems cannot sync a folder at all, and say so with EINVAL.
    const bool synced = folder.isOpen() && (fsync(folder.number()) == 0 || errno == EINVAL);
    return synced ? std::error_code() : LastError();
}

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

std::error_code MakeFolders(const fs::path& folder) {
    fs::path clean = folder.lexically_normal();
    if (!clean.has_filename()) clean = clean.parent_path();
    if (std::error_code ignored; clean.empty() || fs::is_directory(clean, ignored)) return {};
    const fs::path parent = clean.has_parent_path() ? clean.parent_path() : ".";
    if (parent != clean) {
        if (const std::error_code error = MakeFolders(parent)) return error;
    }
    // Another thread may have made it meanwhile.
    if (mkdir(clean.c_str(), S_IRWXU | S_IRWXG | S_IRWXO) != 0 && errno != EEXIST) return LastError();
    if (std::error_code ignored; !fs::is_directory(clean, ignored)) {
        return std::make_error_code(std::errc::not_a_directory);
    }
    // A new folder is only on the disk once the folder that names it is.
    return SyncFolder(parent);
}

std::optional<std::string> Read(const fs::path& path) {
    const FileDescriptor file(path, O_RDONLY);
    if (!file.isOpen()) {
        return std::nullopt;
    }
    std::string bytes;
    std::array<char, READ_CHUNK> chunk;
    while (const ssize_t count = read(file.number(), chunk.data(), chunk.size())) {
        if (count > 0) {
            bytes.append(chunk.data(), static_cast<size_t>(count));
        } else if (errno != EINTR) {
            return std::nullopt;
        }
    }
    return bytes;
}

bool WriteSafely(const fs::path& path, std::string_view bytes) {
    const fs::path temporary = path.string() + ".tmp";
    const std::error_code error = Replace(path, temporary, bytes);
    if (error) {
        unlink(temporary.c_str());
        EngineLog::Error(fmt::format("Cannot write {}: {}", path.string(), error.message()));
    }
    return !error;
}

std::optional<fs::path> KeepAside(const fs::path& path) {
    std::error_code error;
    fs::path aside = path.string() + ".damaged";
    for (int copy = 2; fs::exists(aside, error); ++copy) {
        aside = fmt::format("{}.damaged{}", path.string(), copy);
    }
    fs::rename(path, aside, error);
    return error ? std::nullopt : std::optional(aside);
}

std::optional<std::filesystem::path> PathInside(const std::filesystem::path& folder, std::string_view name) {
    const std::filesystem::path relative = std::filesystem::path(name).lexically_normal();
    const bool namesFile = relative.has_filename() && relative != "." && name.find('\0') == std::string_view::npos;
    if (!namesFile || relative.is_absolute() || *relative.begin() == "..") return std::nullopt;
    return folder / relative;
}

}  // namespace Zeb::Engine::Files
