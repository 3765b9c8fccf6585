#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "core/Run.h"
#include "core/singleton/TMonoSingleton.h"
#include "engine/system/WebRequest.h"

namespace Zeb {

/// Fetches one file into a local path.
class IHttpDownloader {
public:
    struct Order {
        std::string uri;
        std::string localPath;
        /// In bytes; only an estimate, for progress.
        int fileSize = 0;
        WebRequest::Limit limit = WebRequest::SMALL_REPLY;
        /// Bytes downloaded and expected. Only a downloader that knows them calls this and `onBegin`.
        Run<int, int> onProgress;
        Run<const std::string&> onError;
        /// Gets the local path.
        Run<const std::string&> onFinished;
        Run<int> onBegin;
        std::function<bool(std::string_view bytes)> checker;
        bool logError = true;
    };

    virtual ~IHttpDownloader() = default;

    /// False, with an error logged, when it is busy or the order is incomplete. Otherwise exactly one of `onError`
    /// and `onFinished` follows, in a later frame.
    virtual bool AddDownloadTask(Order order) = 0;
};

/// Downloads into memory, and replaces the local file only with bytes that came whole and passed the check.
class WWWDownloader final : public TMonoSingleton<WWWDownloader>, public IHttpDownloader {
public:
    static constexpr std::string_view SCENE_PATH = "[Tools]/HttpDownloader";
    /// A download that makes no progress for more seconds than this is given up.
    static constexpr int TIME_OUT = 10;

    /// The local clock in whole seconds.
    static std::int64_t currentTimeTick();

    bool AddDownloadTask(Order order) override;
    /// Forgets the last order; does nothing while it is busy.
    void Clear();

    const std::string& targetFile() const { return m_Order.localPath; }
    float alreadyDownloadProgress() const { return m_WWW ? m_WWW->progress() : 0; }
    int alreadyDownloadSize() const;

private:
    void Update() override;
    const char* ReasonToRefuse(const Order& order) const;
    void WatchForStall();
    void SaveFile();
    void Fail(const std::string& message);
    Order EndOrder();

    Order m_Order;
    /// Set while it is busy.
    std::unique_ptr<WebRequest> m_WWW;
    float m_PreSize = 0;
    std::int64_t m_LastChangeTime = 0;
};

}  // namespace Zeb
