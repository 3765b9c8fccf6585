#include "resources/download/ResPackageHandler.h"

#include <algorithm>
#include <filesystem>
#include <iterator>

#include "core/helpers/TextUtil.h"
#include "core/log/Log.h"
#include "engine/system/Files.h"
#include "resources/ProjectPathConfig.h"
#include "resources/bundles/InstalledBundles.h"
#include "resources/files/FilePath.h"
#include "resources/loading/ResMgr.h"
#include "resources/toolkit/ZipMgr.h"

namespace Zeb {
namespace {

constexpr int UNKNOWN_SIZE = 1;

std::string StagedPath(const std::string& file) {
    return FilePath::persistentDownloadCachePath() + file;
}

/// Names come from the server, and become paths.
bool LiesWithin(std::string_view name, const std::string& folder) {
    const auto isPlain = [](std::string_view step) { return !step.empty() && step != "." && step != ".."; };
    return name.starts_with(folder + '/') && name.find('\0') == std::string_view::npos &&
           std::ranges::all_of(TextUtil::Split(name, '/'), isPlain);
}

bool MoveStagedFile(const std::string& file) {
    const std::filesystem::path target = ProjectPathConfig::AssetBundleName2ExterUrl(file);
    std::error_code error;
    std::filesystem::create_directories(target.parent_path(), error);
    std::filesystem::rename(StagedPath(file), target, error);
    if (error) Log::e("Failed to Apply Update:{0}, {1}", file, error.message());
    return !error;
}

}  // namespace

std::string ResPackageHandler::AssetName2ResName(std::string_view name) {
    return std::string(HotUpdateRes::PREFIX_KEY).append(name);
}

ResPackageHandler::ResPackageHandler(ResPackage package)
    : m_Package(std::move(package)), m_UpdateRecord(StagedPath(m_Package.relativePath + ".record")) {}

std::string ResPackageHandler::configFile() const {
    return m_Package.relativePath + '/' + ProjectPathConfig::abConfigfileName();
}

void ResPackageHandler::CheckUpdateList(Run<bool> listener) {
    m_NeedUpdateFileList.clear();
    QueueDownload(configFile(), ResUpdateConfig::RES_WEB_URL, UNKNOWN_SIZE, WebRequest::SMALL_REPLY, nullptr);
    m_Loader->LoadAsync(
        Bind(this, [this, listener = std::move(listener)] { listener(EndDownloads() && CompareWithRemoteConfig()); }));
}

bool ResPackageHandler::CompareWithRemoteConfig() {
    AssetDataTable remote;
    remote.LoadPackageFromFile(StagedPath(configFile()));
    const AssetDataPackage* offered = remote.GetAssetDataPackage(m_Package.packageName);
    if (!offered) {
        Log::e("Not Find Package In Remote Config:{0}", m_Package.packageName);
        return false;
    }
    for (const ABUnit& bundle : offered->GetAllABUnit()) {
        if (LiesWithin(bundle.abName, m_Package.relativePath)) continue;
        Log::e("Invalid Bundle Name In Remote Config:{0}", bundle.abName);
        return false;
    }

    // An older configuration would lose to the one in use, which does not describe its bundles.
    const AssetDataPackage* inUse = AssetDataTable::S()->GetAssetDataPackage(m_Package.packageName);
    if (inUse && offered->buildTime() < inUse->buildTime()) return true;

    m_NeedUpdateFileList = ABUnitHelper::CalculateLateList(*AssetDataTable::S(), remote, true);
    std::erase_if(m_NeedUpdateFileList, [this](const ABUnit& bundle) {
        return std::ranges::count(m_Package.updateBlackList, bundle.abName) > 0;
    });
    return true;
}

void ResPackageHandler::StartUpdate(Run<bool> listener) {
    if (m_NeedUpdateFileList.empty()) return listener(true);

    const bool isZipped = !m_Package.zipFileName.empty();
    if (isZipped) {
        QueueDownload(m_Package.zipFileName, ResUpdateConfig::ZIP_WEB_URL, UNKNOWN_SIZE, WebRequest::LARGE_FILE,
                      nullptr);
    } else {
        for (const ABUnit& bundle : m_NeedUpdateFileList) QueueBundle(bundle);
    }
    m_Loader->LoadAsync(Bind(this, [this, isZipped, listener = std::move(listener)] {
        listener(EndDownloads() && (!isZipped || UnpackZip()) && MoveIntoUse());
    }));
}

void ResPackageHandler::QueueBundle(const ABUnit& bundle) {
    if (IsStaged(bundle)) return;
    QueueDownload(bundle.abName, ResUpdateConfig::RES_WEB_URL, bundle.fileSize, WebRequest::LARGE_FILE,
                  std::bind_front(&ABUnit::IsDigestOf, bundle), Bind(this, [this, bundle](bool success, IRes*) {
                      if (success) m_UpdateRecord.Add(bundle);
                  }));
}

bool ResPackageHandler::IsStaged(const ABUnit& bundle) const {
    return m_UpdateRecord.Has(bundle) && bundle.IsDigestOf(Files::Read(StagedPath(bundle.abName)).value_or(""));
}

void ResPackageHandler::QueueDownload(const std::string& file, const std::string& baseUrl, int size,
                                      WebRequest::Limit limit, OnDownloadValidCheck checker,
                                      const ResListener& listener) {
    const std::string resName = AssetName2ResName(file);
    if (!m_Loader->Add2Load(resName, listener)) return;
    const std::string url = Format("{0}/{1}", TextUtil::Trim(baseUrl, "/"), file);
    ResMgr::S()->GetRes<HotUpdateRes>(resName)->SetUpdateInfo(StagedPath(file), url, size, std::move(checker), limit);
}

bool ResPackageHandler::EndDownloads() {
    const bool allArrived = m_Loader->IsAllResLoadSuccess();
    m_Loader->ReleaseAllRes();
    return allArrived;
}

bool ResPackageHandler::UnpackZip() {
    const std::string zipPath = StagedPath(m_Package.zipFileName);
    std::vector<std::string> names;
    std::ranges::transform(m_NeedUpdateFileList, std::back_inserter(names), &ABUnit::abName);
    const bool unpacked =
        ZipMgr::S()->UnzipEntries(zipPath, names, [this](const std::string& name, std::string_view bytes) {
            const ABUnit& bundle = *std::ranges::find(m_NeedUpdateFileList, name, &ABUnit::abName);
            if (!bundle.IsDigestOf(bytes)) {
                Log::e("Not Find Valid Bundle In Zip:{0}", name);
                return false;
            }
            if (!Files::WriteSafely(StagedPath(name), bytes)) return false;
            m_UpdateRecord.Add(bundle);
            return true;
        });
    std::error_code ignored;
    std::filesystem::remove(zipPath, ignored);
    return unpacked;
}

bool ResPackageHandler::MoveIntoUse() {
    // A bundle being opened meanwhile would be checked against the table that does not describe it.
    const bool moved = InstalledBundles::SwapDownloads([this] {
        return std::ranges::all_of(m_NeedUpdateFileList, MoveStagedFile, &ABUnit::abName) &&
               MoveStagedFile(configFile());
    });
    if (!moved) return false;
    m_UpdateRecord.Delete();
    m_NeedUpdateFileList.clear();
    return true;
}

}  // namespace Zeb
