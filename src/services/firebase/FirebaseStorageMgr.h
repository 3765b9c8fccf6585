#pragma once

#include <string>

#include "core/Run.h"
#include "core/singleton/TSingleton.h"
#include "platform/firebase/StorageSdk.h"

namespace Zeb {

/// Opens the configured storage bucket, and downloads stored files.
class FirebaseStorageMgr final : public TSingleton<FirebaseStorageMgr> {
public:
    void Init();

    /// Downloads the object `resPath` into the folder `fileSavePath`, under `fileName` or else its own path. The
    /// callback hears once whether that worked; when it did not, an older file is still there.
    void LoadStorageResByName(const std::string& resPath, const std::string& fileSavePath, const Run<bool>& callback,
                              const std::string& fileName = {});

private:
    void StartStorage();

    bool m_IsInit = false;
    Platform::StorageSdk* m_Storage = nullptr;
    Platform::StorageSdk::Reference m_Storage_ref;
    int m_DownloadCount = 0;
};

}  // namespace Zeb
