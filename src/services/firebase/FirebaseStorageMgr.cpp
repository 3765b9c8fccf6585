/*
 * Downloads files from Firebase storage into local folders, in such a way that a file at the
 * target is replaced only by a complete one. Each download goes to a numbered name beside its
 * target, and Settle renames it when it is whole or else removes it. Loads need StartStorage to
 * have run with a bucket URL; before that, or without one, each ends at once with `false`.
 */
#include "services/firebase/FirebaseStorageMgr.h"

#include "core/log/Log.h"
#include "engine/system/EngineLog.h"
#include "engine/system/Files.h"
#include "services/OnMainThread.h"
#include "services/SDKMgr.h"
#include "services/config/SDKConfig.h"

namespace Zeb {
namespace {

namespace fs = std::filesystem;

void LogProgress(std::int64_t transferred, std::int64_t total) {
    EngineLog::Info(Format("Progress: {0} of {1} bytes transferred.", transferred, total));
}

/// Puts a whole download in the target's place, and clears away any other.
bool Settle(const fs::path& download, bool isWhole, const fs::path& target) {
    std::error_code error;
    // Both names lie in the same folder, so the rename stays within one file system and needs no
    // copy. The `error_code` forms report a failure instead of throwing it.
    if (isWhole) fs::rename(download, target, error);
    if (isWhole && !error) return true;
    fs::remove(download, error);
    return false;
}

}  // namespace

void FirebaseStorageMgr::Init() {
    if (!SDKConfig::Effective().firebaseConfig.storageConfig.isEnable) return;
    SDKMgr::S()->RegisterFilebaseDepInitCB(Bind(this, &FirebaseStorageMgr::StartStorage));
}

void FirebaseStorageMgr::StartStorage() {
    const std::string& bucketUrl = SDKConfig::Effective().firebaseConfig.storageConfig.bucketUrl;
    if (bucketUrl.empty()) {
        Log::w("[FirebaseStorageMgr] firebaseConfig.storageConfig.bucketUrl is Null");
        return;
    }
    m_Storage = &Platform::StorageSdk::Current();
    m_Storage_ref = m_Storage->GetReferenceFromUrl(bucketUrl);
    m_IsInit = true;
}

void FirebaseStorageMgr::LoadStorageResByName(const std::string& resPath, const std::string& fileSavePath,
                                              const Run<bool>& callback, const std::string& fileName) {
    if (!m_IsInit) return callback(false);
    if (resPath.empty() || fileSavePath.empty()) {
        Log::e("FirebaseStorageMgr LoadStorageResByName resPath or filePath not provide");
        return callback(false);
    }
    const std::string& name = fileName.empty() ? resPath : fileName;
    const std::optional<fs::path> target = Files::PathInside(fileSavePath, name);
    std::error_code error;
    // The name may itself contain folders, which must exist before the download can be written
    // there.
    if (target) fs::create_directories(target->parent_path(), error);
    if (!target || error) {
        Log::e("FirebaseStorageMgr cannot store {0} in {1}", name, fileSavePath);
        return callback(false);
    }

    // Numbered, so that two downloads of one file do not write into each other.
    const fs::path download = Format("{0}.part{1}", target->string(), ++m_DownloadCount);
    // Captures by value, since this call's locals and reference parameters may be gone when the
    // answer comes.
    const auto onEnd = [=](bool isWhole) { callback(Settle(download, isWhole, *target)); };
    m_Storage->GetFile(resPath, download, OnMainThread<std::int64_t, std::int64_t>(&LogProgress),
                       OnMainThread<bool>(onEnd));
}

}  // namespace Zeb
