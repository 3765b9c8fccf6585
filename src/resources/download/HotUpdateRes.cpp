#include "resources/download/HotUpdateRes.h"

#include "resources/download/ResDownloader.h"

namespace Zeb {

void HotUpdateRes::SetUpdateInfo(std::string localPath, std::string url, int fileSize, OnDownloadValidCheck checker,
                                 WebRequest::Limit limit) {
    m_LocalPath = std::move(localPath);
    m_Url = std::move(url);
    m_FileSize = fileSize;
    m_Checker = std::move(checker);
    m_Limit = limit;
}

void HotUpdateRes::LoadAsync() {
    if (m_Url.empty() || m_LocalPath.empty() || !BeginLoad()) return;
    SetDownloadProgress(0, 0);
    ResDownloader::S()->AddDownloadTask(*this);
}

void HotUpdateRes::SetDownloadProgress(int totalSize, int downloaded) {
    m_TotalSize = totalSize + 1;
    m_DownloadSize = downloaded;
}

float HotUpdateRes::CalculateProgress() const {
    return static_cast<float>(m_DownloadSize) / static_cast<float>(m_TotalSize);
}

void HotUpdateRes::OnReleaseRes() {
    AbstractRes::OnReleaseRes();
    ResDownloader::S()->RemoveDownloadTask(*this);
}

void HotUpdateRes::OnDownLoadResult(bool success) {
    if (!success) return OnResLoadFaild();
    setResState(refCount() > 0 ? eResState::kReady : eResState::kWaiting);
}

}  // namespace Zeb
