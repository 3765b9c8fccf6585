#include "resources/files/FileMgr.h"

#include <algorithm>
#include <cerrno>
#include <sstream>
#include <system_error>

#include <fmt/format.h>

#include "core/log/Log.h"
#include "engine/system/Files.h"
#include "resources/files/FilePath.h"

namespace Zeb {

namespace {

std::string EntryName(std::string_view name) {
    return std::string(Package::ASSETS).append(name);
}

std::error_code LastError() {
    return {errno, std::generic_category()};
}

/// Reads the whole file from its start, wherever the file's own offset is.
std::error_code ReadThrough(const Engine::FileDescriptor& file, Bytes& bytes) {
    constexpr std::size_t CHUNK = 64 * 1024;
    for (;;) {
        const std::size_t start = bytes.size();
        bytes.resize(start + CHUNK);
        const ssize_t count = pread(file.number(), bytes.data() + start, CHUNK, static_cast<off_t>(start));
        bytes.resize(start + static_cast<std::size_t>(std::max<ssize_t>(count, 0)));
        if (count == 0) return {};
        if (count < 0 && errno != EINTR) return LastError();
    }
}

}  // namespace

FileMgr::FileMgr(const Package* package) : m_SearchDirList{FilePath::persistentDataPath4Res()}, m_ZipFile(package) {
    InitStreamingAssetPath();
}

void FileMgr::InitStreamingAssetPath() {
    m_StreamingAssetsPath = FilePath::streamingAssetsPath();
}

void FileMgr::AddSearchPath(std::string folder) {
    m_SearchDirList.push_back(std::move(folder));
}

std::string FileMgr::FindFilePathInExteral(std::string_view name) const {
    for (const std::string& folder : m_SearchDirList) {
        std::string path = fmt::format("{}/{}", folder, name);
        if (FilePath::IsFile(path)) {
            return path;
        }
        // A pipe, a device or a folder in its place is never read: it could block or never end.
        std::error_code unknown;
        if (std::filesystem::exists(path, unknown)) {
            Log::w("{0} is no plain file, so it is passed over and the packaged copy is used",
                   std::filesystem::path(path).lexically_normal().string());
        }
    }
    return {};
}

std::optional<std::string> FileMgr::FindFilePath(std::string_view name) const {
    if (std::string path = FindFilePathInExteral(name); !path.empty()) {
        return path;
    }
    if (FindResInAppInternal(name)) {
        return m_StreamingAssetsPath + std::string(name);
    }
    return std::nullopt;
}

bool FileMgr::FileExists(std::string_view name) const {
    return !FindFilePathInExteral(name).empty() || (m_ZipFile && m_ZipFile->ContainsIgnoringCase(EntryName(name)));
}

bool FileMgr::FindResInAppInternal(std::string_view name) const {
    return m_ZipFile && m_ZipFile->Contains(EntryName(name));
}

std::optional<Bytes> FileMgr::ReadSync(std::string_view name) const {
    std::optional<Bytes> external = ReadSyncExtenal(name);
    return external ? std::move(external) : ReadSyncInternal(name);
}

std::optional<Bytes> FileMgr::ReadSyncExtenal(std::string_view name) const {
    const std::string path = FindFilePathInExteral(name);
    return path.empty() ? std::nullopt : ReadFile(path);
}

std::optional<Bytes> FileMgr::ReadDataInAndriodApk(std::string_view name) const {
    return ReadEntry(EntryName(name), name);
}

std::optional<Bytes> FileMgr::ReadFile(const std::filesystem::path& file) {
    const std::optional<std::string> content = Files::Read(file);
    return content ? std::optional(ToBytes(*content)) : std::nullopt;
}

std::optional<FileMgr::ExternalFile> FileMgr::ReadExternal(const std::string& path) {
    ExternalFile copy{std::make_shared<const Engine::FileDescriptor>(path, O_RDONLY), {}};
    const std::error_code error = copy.file->isOpen() ? ReadThrough(*copy.file, copy.bytes) : LastError();
    if (!error) return copy;
    Log::w("{0} cannot be read ({1}), so the packaged copy is used for now; the file is left as it is",
           std::filesystem::path(path).lexically_normal().string(), error.message());
    return std::nullopt;
}

void FileMgr::SetAsideExternal(const std::string& path, std::string_view fault) {
    static_cast<void>(Files::SetAside(path, fault, "the packaged copy is used"));
}

std::unique_ptr<std::istream> FileMgr::OpenReadStream(const std::string& path) const {
    // Read whole, so that an open stream does not keep other threads out of the archive.
    const std::optional<std::string> entry = Package::EntryOf(path);
    const std::optional<Bytes> bytes = entry ? ReadEntry(*entry, path) : ReadFile(path);
    return bytes ? std::make_unique<std::istringstream>(std::string(AsText(*bytes))) : nullptr;
}

void FileMgr::GetFileInInner(std::string_view fileName, std::vector<std::string>& results) const {
    if (m_ZipFile) {
        GetFileInZip(*m_ZipFile, fileName, results);
    }
}

void FileMgr::GetFileInZip(const Package& archive, std::string_view fileName, std::vector<std::string>& results) {
    for (const std::string& entry : archive.entryNames()) {
        if (entry.ends_with(fileName)) {
            results.push_back(fmt::format("{}{}{}", archive.path().string(), Package::SEPARATOR, entry));
        }
    }
}

std::optional<Bytes> FileMgr::ReadEntry(const std::string& entry, std::string_view nameForLog) const {
    if (!m_ZipFile) {
        Log::e("can't open apk");
        return std::nullopt;
    }
    std::optional<Bytes> bytes = m_ZipFile->Read(entry);
    if (!bytes) {
        Log::e("Can't Find File {0}", nameForLog);
    }
    return bytes;
}

}  // namespace Zeb
