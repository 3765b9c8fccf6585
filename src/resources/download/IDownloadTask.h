#pragma once

#include <string>
#include <string_view>

#include "core/Prelude.h"
#include "engine/system/WebRequest.h"

namespace Zeb {

/// A file that `ResDownloader` is to fetch.
class IDownloadTask {
public:
    virtual ~IDownloadTask() = default;

    virtual std::string localResPath() const = 0;
    /// Asked when the task's turn comes; one that nobody wants any more is skipped.
    virtual bool needDownload() const = 0;
    virtual const std::string& url() const = 0;
    /// How long its request may run.
    virtual WebRequest::Limit limit() const = 0;
    /// In bytes; only an estimate, for progress.
    virtual int fileSize() const { return 1; }
    virtual bool logError() const { return true; }

    virtual void SetDownloadProgress(int /*totalSize*/, int /*downloaded*/) {}
    virtual void DeleteOldResFile() {}
    virtual void OnDownLoadResult(bool success) = 0;
    /// Bytes that are refused here are never written.
    virtual bool OnValidCheck(std::string_view /*bytes*/) const { return true; }
};

}  // namespace Zeb
