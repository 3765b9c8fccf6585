#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "resources/bundles/AssetDataTable.h"
#include "resources/download/HotUpdateRes.h"
#include "resources/download/ResPackage.h"
#include "resources/download/ResUpdateRecord.h"
#include "resources/loading/ResLoader.h"

namespace Zeb {

/// Brings one package of bundles up to date from the content server: `CheckUpdateList`, then `StartUpdate`.
///
/// Everything is gathered in the download folder first. Only when all of it is there, and every bundle matches its
/// MD5, does it move into use, the bundle configuration last.
class ResPackageHandler final : public Trackable {
public:
    /// The resource name under which a file is downloaded.
    static std::string AssetName2ResName(std::string_view name);

    explicit ResPackageHandler(ResPackage package);

    const ResPackage& package() const { return m_Package; }
    /// The bundles that the last check found changed.
    const std::vector<ABUnit>& needUpdateFileList() const { return m_NeedUpdateFileList; }

    /// Fetches the server's bundle configuration and compares it with the table in use. Reports whether that worked.
    void CheckUpdateList(Run<bool> listener);
    /// Fetches what the check found, and reports whether it is in use now.
    void StartUpdate(Run<bool> listener);

private:
    void QueueDownload(const std::string& file, const std::string& baseUrl, int size, WebRequest::Limit limit,
                       OnDownloadValidCheck checker, const ResListener& listener = nullptr);
    bool EndDownloads();
    bool CompareWithRemoteConfig();
    void QueueBundle(const ABUnit& bundle);
    bool IsStaged(const ABUnit& bundle) const;
    bool UnpackZip();
    bool MoveIntoUse();
    std::string configFile() const;

    ResPackage m_Package;
    ResUpdateRecord m_UpdateRecord;
    std::vector<ABUnit> m_NeedUpdateFileList;
    Pooled<ResLoader> m_Loader{ResLoader::Allocate("ResPackageHandler")};
};

}  // namespace Zeb
