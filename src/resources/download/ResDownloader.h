#pragma once

#include <vector>

#include "core/singleton/TSingleton.h"
#include "resources/download/IDownloadTask.h"

namespace Zeb {

/// The queue of file downloads: one at a time, and of those that wait the newest first. A task must live until it
/// has been told its result or has been removed.
class ResDownloader final : public TSingleton<ResDownloader> {
public:
    /// A second task for one local path fails at once.
    void AddDownloadTask(IDownloadTask& task);
    /// Whether some task for that local path is waiting or running.
    bool HasDownloadTask(const IDownloadTask& task) const;
    /// Takes a waiting task out of the queue without a result; a running one goes on.
    void RemoveDownloadTask(IDownloadTask& task);

private:
    IDownloadTask* PopNextTask();
    void TryStartNextTask();
    void OnDownloadProgress(int downloaded, int totalLength);
    void OnDownloadError(const std::string& message);
    void OnDownloadFinish(const std::string& fileName);
    void EndTask(bool success);

    std::vector<IDownloadTask*> m_WaitDownloadList;
    IDownloadTask* m_DownloadingTask = nullptr;
};

}  // namespace Zeb
