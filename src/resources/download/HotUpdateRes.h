#pragma once

#include <functional>

#include "resources/download/IDownloadTask.h"
#include "resources/loading/AbstractRes.h"

namespace Zeb {

using OnDownloadValidCheck = std::function<bool(std::string_view bytes)>;

/// A file to download. It is ready once the file is in place; after a failure an older copy is still there.
class HotUpdateRes final : public PooledRes<HotUpdateRes>, public IDownloadTask {
public:
    static constexpr std::string_view PREFIX_KEY = "HotUpdateRes:";

    /// Call it between queueing the name and loading it.
    void SetUpdateInfo(std::string localPath, std::string url, int fileSize, OnDownloadValidCheck checker,
                       WebRequest::Limit limit);

    void LoadAsync() override;

    std::string localResPath() const override { return m_LocalPath; }
    bool needDownload() const override { return refCount() > 0; }
    const std::string& url() const override { return m_Url; }
    WebRequest::Limit limit() const override { return m_Limit; }
    int fileSize() const override { return m_FileSize; }
    bool logError() const override { return false; }
    void SetDownloadProgress(int totalSize, int downloaded) override;
    void OnDownLoadResult(bool success) override;
    bool OnValidCheck(std::string_view bytes) const override { return !m_Checker || m_Checker(bytes); }

private:
    void OnInit() override { SetUpdateInfo({}, {}, 0, nullptr, WebRequest::SMALL_REPLY); }
    float CalculateProgress() const override;
    /// A file still waiting for its turn is not fetched for nobody.
    void OnReleaseRes() override;

    std::string m_Url;
    std::string m_LocalPath;
    int m_FileSize = 0;
    int m_TotalSize = 1;
    int m_DownloadSize = 0;
    OnDownloadValidCheck m_Checker;
    WebRequest::Limit m_Limit = WebRequest::SMALL_REPLY;
};

}  // namespace Zeb
