#include "resources/bundles/InstalledBundles.h"

#include <cstdint>
#include <filesystem>
#include <shared_mutex>

#include "core/log/Log.h"
#include "engine/system/Files.h"
#include "engine/system/Immortal.h"
#include "engine/system/Preferences.h"
#include "resources/ProjectPathConfig.h"
#include "resources/bundles/AssetDataTable.h"
#include "resources/files/FileMgr.h"
#include "resources/files/FilePath.h"

namespace Zeb::InstalledBundles {
namespace {

constexpr std::string_view BUNDLE_LANGUAGE = "cn";

/// Held by every open of a downloaded bundle, shared, and by every change of the files or the table, alone: so the
/// loading threads may read the table, and the digest that an open checks belongs to the file it finds.
struct TableGuard {
    std::shared_mutex mutex;
    /// Set when a downloaded bundle table could not be read: a downloaded bundle that the table does not describe may
    /// then be one that the unread table does, so it is passed over but not set aside.
    bool someTableUnread = false;
};

TableGuard& Guard() {
    return Engine::Immortal<TableGuard>();
}

void LoadPackaged(AssetDataTable& table) {
    std::vector<std::string> paths;
    FileMgr::S()->GetFileInInner(ProjectPathConfig::abConfigfileName(), paths);
    for (const std::string& path : paths) table.LoadPackageFromFile(path);
}

/// False when some downloaded table could not be read.
bool LoadDownloaded(AssetDataTable& table) {
    std::vector<std::string> paths;
    FilePath::GetFileInFolder(FilePath::persistentDataPath4Res(), ProjectPathConfig::abConfigfileName(), paths);
    bool allRead = true;
    for (const std::string& path : paths) {
        const std::optional<FileMgr::ExternalFile> copy = FileMgr::ReadExternal(path);
        allRead = allRead && copy;
        if (copy && !table.LoadPackage(AsText(copy->bytes), path)) {
            FileMgr::SetAsideExternal(path, "it holds no bundle table");
        }
    }
    return allRead;
}

bool CheckIsNewInstall(const AssetDataTable& packaged) {
    const std::string key = Preferences::GetString(INNER_RES_PACKAGE);
    const AssetDataPackage* package = key.empty() ? nullptr : packaged.GetAssetDataPackage(key);
    if (!package) return true;
    // Only the low 32 bits of the build time are stored.
    const auto drift = static_cast<std::int32_t>(package->buildTime() - Preferences::GetInt(INNER_RES_BUILDTIME));
    return drift < -1 || drift > 1;
}

void ProcessNewInstall(const AssetDataTable& packaged) {
    const bool isNewInstall = CheckIsNewInstall(packaged);
    Log::i("Check Is New Install:{0}", isNewInstall);
    if (!isNewInstall) return;

    AssetDataTable downloaded;
    LoadDownloaded(downloaded);
    for (const ABUnit& superseded : ABUnitHelper::CalculateLateList(downloaded, packaged, false)) {
        std::error_code ignored;
        std::filesystem::remove(ProjectPathConfig::AssetBundleName2ExterUrl(superseded.abName), ignored);
    }

    if (packaged.allAssetDataPackages().empty()) return;
    const AssetDataPackage& first = packaged.allAssetDataPackages().front();
    Preferences::SetString(INNER_RES_PACKAGE, first.key());
    Preferences::SetInt(INNER_RES_BUILDTIME, static_cast<std::int32_t>(first.buildTime()));
    Preferences::Save();
}

/// Null when the downloaded copy is not to be used. The caller holds the guard.
AssetRef<Bundle> OpenDownloaded(const std::string& path, std::string_view bundleName) {
    std::optional<FileMgr::ExternalFile> copy = FileMgr::ReadExternal(path);
    if (!copy) return nullptr;
    const ABUnit* bundle = AssetDataTable::S()->GetABUnit(bundleName);
    // A copy that the table holds no digest for cannot be told from a damaged one.
    if (!bundle || !bundle->IsDigestOf(AsText(copy->bytes))) {
        if (Guard().someTableUnread) {
            Log::w(
                "{0} is not described by the bundle table in use, which is not whole; the packaged copy is used for "
                "now",
                path);
        } else {
            FileMgr::SetAsideExternal(path, "its digest is not the bundle table's");
        }
        return nullptr;
    }
    // The very bytes that were checked: the file stays open, whatever takes its name.
    AssetRef<Bundle> opened = Bundle::LoadFromOpenFile(std::move(copy->file), path);
    if (!opened) FileMgr::SetAsideExternal(path, "it does not open as a bundle");
    return opened;
}

void FillTable() {
    AssetDataTable& table = *AssetDataTable::S();
    table.Reset();
    LoadPackaged(table);
    ProcessNewInstall(table);
    Guard().someTableUnread = !LoadDownloaded(table);
    table.SwitchLanguage(BUNDLE_LANGUAGE);
}

}  // namespace

AssetRef<Bundle> BundleSource::Open() const {
    const std::shared_lock reading(Guard().mutex);
    if (FilePath::IsFile(downloaded)) {
        if (AssetRef<Bundle> opened = OpenDownloaded(downloaded, bundleName)) return opened;
    }
    return Bundle::LoadFromFile(packaged);
}

BundleSource SourceOf(std::string_view bundleName) {
    return {std::string(bundleName), ProjectPathConfig::AssetBundleName2ExterUrl(bundleName),
            ProjectPathConfig::absExportRootFolder().append(bundleName)};
}

void LoadTable() {
    const std::unique_lock changing(Guard().mutex);
    FillTable();
}

bool SwapDownloads(const std::function<bool()>& swap) {
    const std::unique_lock changing(Guard().mutex);
    if (!swap()) return false;
    FillTable();
    return true;
}

}  // namespace Zeb::InstalledBundles
