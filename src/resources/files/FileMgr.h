#pragma once

#include <filesystem>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Prelude.h"
#include "core/singleton/TSingleton.h"
#include "engine/assets/Package.h"
#include "engine/system/FileDescriptor.h"

namespace Zeb {

/// Reads the game's files by relative name ("config/const.txt"): a downloaded copy if there is one, else the packaged
/// file. Any thread may read; the search folders and the streaming path are set on the main thread.
class FileMgr final : public TSingleton<FileMgr> {
public:
    /// `package` is null when it could not be opened.
    explicit FileMgr(const Package* package = Package::Main());

    void InitStreamingAssetPath();
    /// Only while no other thread is reading.
    void AddSearchPath(std::string folder);

    /// The first copy in the search folders; empty when there is none.
    std::string FindFilePathInExteral(std::string_view name) const;
    std::optional<std::string> FindFilePath(std::string_view name) const;
    /// Inside the package, case does not matter to this one.
    bool FileExists(std::string_view name) const;
    bool FindResInAppInternal(std::string_view name) const;

    std::optional<Bytes> ReadSync(std::string_view name) const;
    std::optional<Bytes> ReadSyncExtenal(std::string_view name) const;
    std::optional<Bytes> ReadSyncInternal(std::string_view name) const { return ReadDataInAndriodApk(name); }
    std::optional<Bytes> ReadDataInAndriodApk(std::string_view name) const;
    static std::optional<Bytes> ReadSyncByAbsoluteFilePath(const std::string& path) { return ReadFile(path); }
    static std::optional<Bytes> ReadFile(const std::filesystem::path& file);

    /// A downloaded copy as read whole through one open file.
    struct ExternalFile {
        /// Still open, so that what was read can be opened again as it was, whatever takes its name meanwhile.
        std::shared_ptr<const Engine::FileDescriptor> file;
        Bytes bytes;
    };
    /// Reads a downloaded copy. One that is there but cannot be read (its permissions, a failing disk) may well be
    /// whole, so it is not to be set aside: this logs that the packaged file is read in its place for now, and gives
    /// nothing.
    static std::optional<ExternalFile> ReadExternal(const std::string& path);

    /// Moves a downloaded copy that cannot be used out of the way, beside itself, so that from now on the packaged
    /// file is read in its place; `fault` says what is wrong with it, for the log.
    static void SetAsideExternal(const std::string& path, std::string_view fault);

    /// Opens a plain path, or an inner path as GetFileInInner lists them. Null when there is no such file.
    std::unique_ptr<std::istream> OpenReadStream(const std::string& path) const;

    /// Appends the inner path of every packaged file whose name ends with `fileName`.
    void GetFileInInner(std::string_view fileName, std::vector<std::string>& results) const;
    static void GetFileInZip(const Package& archive, std::string_view fileName, std::vector<std::string>& results);

private:
    std::optional<Bytes> ReadEntry(const std::string& entry, std::string_view nameForLog) const;

    std::vector<std::string> m_SearchDirList;
    std::string m_StreamingAssetsPath;
    const Package* m_ZipFile;
};

}  // namespace Zeb
