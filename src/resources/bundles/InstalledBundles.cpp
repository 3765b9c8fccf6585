#include "resources/bundles/InstalledBundles.h"

#include <cstdint>
#include <filesystem>

#include "core/log/Log.h"
#include "engine/system/Files.h"
#include "engine/system/Preferences.h"
#include "resources/ProjectPathConfig.h"
#include "resources/bundles/AssetDataTable.h"
#include "resources/files/FileMgr.h"
#include "resources/files/FilePath.h"

namespace Zeb::InstalledBundles {
namespace {

constexpr std::string_view BUNDLE_LANGUAGE = "cn";

void LoadPackaged(AssetDataTable& table) {
    std::vector<std::string> paths;
    FileMgr::S()->GetFileInInner(ProjectPathConfig::abConfigfileName(), paths);
    for (const std::string& path : paths) table.LoadPackageFromFile(path);
}

void LoadDownloaded(AssetDataTable& table) {
    std::vector<std::string> paths;
    FilePath::GetFileInFolder(FilePath::persistentDataPath4Res(), ProjectPathConfig::abConfigfileName(), paths);
    for (const std::string& path : paths) {
        if (!table.LoadPackageFromFile(path)) FileMgr::SetAsideExternal(path, "it holds no bundle table");
    }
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

/// Empty when the downloaded copy may be used, else what is wrong with it.
std::string FaultOf(const std::string& path, const ABUnit& bundle, AssetRef<Bundle>& opened) {
    const std::optional<std::string> bytes = Files::Read(path);
    if (!bytes) return "it cannot be read";
    // A copy that the table holds no digest for cannot be told from a damaged one.
    if (!bundle.IsDigestOf(*bytes)) return "its digest is not the bundle table's";
    opened = Bundle::LoadFromFile(path);
    return opened ? "" : "it does not open as a bundle";
}

}  // namespace

AssetRef<Bundle> BundleSource::Open() const {
    if (FilePath::IsFile(downloaded)) {
        AssetRef<Bundle> opened;
        const std::string fault = FaultOf(downloaded, bundle, opened);
        if (fault.empty()) return opened;
        FileMgr::SetAsideExternal(downloaded, fault);
    }
    return Bundle::LoadFromFile(packaged);
}

BundleSource SourceOf(std::string_view bundleName) {
    const ABUnit* bundle = AssetDataTable::S()->GetABUnit(bundleName);
    return {bundle ? *bundle : ABUnit{.abName = std::string(bundleName)},
            ProjectPathConfig::AssetBundleName2ExterUrl(bundleName),
            ProjectPathConfig::absExportRootFolder().append(bundleName)};
}

void LoadTable() {
    AssetDataTable& table = *AssetDataTable::S();
    table.Reset();
    LoadPackaged(table);
    ProcessNewInstall(table);
    LoadDownloaded(table);
    table.SwitchLanguage(BUNDLE_LANGUAGE);
}

}  // namespace Zeb::InstalledBundles
