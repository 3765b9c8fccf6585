#include "resources/download/ResDownloader.h"

#include <algorithm>

#include "core/log/Log.h"
#include "resources/download/WWWDownloader.h"

namespace Zeb {

void ResDownloader::AddDownloadTask(IDownloadTask& task) {
    if (HasDownloadTask(task)) {
        Log::e("Already Add DownloadTask:{0}", task.localResPath());
        return task.OnDownLoadResult(false);
    }
    m_WaitDownloadList.push_back(&task);
    TryStartNextTask();
}

bool ResDownloader::HasDownloadTask(const IDownloadTask& task) const {
    const auto hasSamePath = [path = task.localResPath()](const IDownloadTask* other) {
        return other && other->localResPath() == path;
    };
    return hasSamePath(m_DownloadingTask) || std::ranges::any_of(m_WaitDownloadList, hasSamePath);
}

void ResDownloader::RemoveDownloadTask(IDownloadTask& task) {
    std::erase(m_WaitDownloadList, &task);
}

IDownloadTask* ResDownloader::PopNextTask() {
    // A skipped task's listener may add another, which then starts at once.
    while (!m_DownloadingTask && !m_WaitDownloadList.empty()) {
        IDownloadTask* task = m_WaitDownloadList.back();
        m_WaitDownloadList.pop_back();
        if (task->needDownload()) return task;
        task->OnDownLoadResult(false);
    }
    return nullptr;
}

void ResDownloader::TryStartNextTask() {
    IDownloadTask* task = PopNextTask();
    if (!task) return;
    m_DownloadingTask = task;
    WWWDownloader* downloader = WWWDownloader::S();
    const bool started = downloader && downloader->AddDownloadTask({
                                           .uri = task->url(),
                                           .localPath = task->localResPath(),
                                           .fileSize = task->fileSize(),
                                           .limit = task->limit(),
                                           .onProgress = Bind(this, &ResDownloader::OnDownloadProgress),
                                           .onError = Bind(this, &ResDownloader::OnDownloadError),
                                           .onFinished = Bind(this, &ResDownloader::OnDownloadFinish),
                                           .checker = std::bind_front(&IDownloadTask::OnValidCheck, task),
                                           .logError = task->logError(),
                                       });
    if (!started) return EndTask(false);
    task->DeleteOldResFile();
}

void ResDownloader::OnDownloadProgress(int downloaded, int totalLength) {
    if (m_DownloadingTask) m_DownloadingTask->SetDownloadProgress(totalLength, downloaded);
}

void ResDownloader::OnDownloadError(const std::string& message) {
    Log::i("ResDownloader: Downloading Error:{0}", message);
    EndTask(false);
}

void ResDownloader::OnDownloadFinish(const std::string& fileName) {
    const bool isExpected = m_DownloadingTask && m_DownloadingTask->localResPath() == fileName;
    if (!m_DownloadingTask) {
        Log::e("ResDownloader: Error, Current Res Begin Download Is Null...");
    } else if (!isExpected) {
        Log::e("ResDownloader: Error, Not Current Res Begin Download...");
    }
    EndTask(isExpected);
}

void ResDownloader::EndTask(bool success) {
    if (IDownloadTask* task = std::exchange(m_DownloadingTask, nullptr)) task->OnDownLoadResult(success);
    TryStartNextTask();
}

}  // namespace Zeb
