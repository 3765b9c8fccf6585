#include "resources/download/WWWDownloader.h"

#include "core/ERunner.h"
#include "engine/system/Clock.h"
#include "engine/system/Files.h"

namespace Zeb {

std::int64_t WWWDownloader::currentTimeTick() {
    return Clock::Now().ticks() / TICKS_PER_SECOND;
}

bool WWWDownloader::AddDownloadTask(Order order) {
    if (const char* reason = ReasonToRefuse(order)) {
        Log::e(reason);
        return false;
    }
    m_Order = std::move(order);
    m_PreSize = 0;
    m_LastChangeTime = currentTimeTick();
    m_WWW = std::make_unique<WebRequest>(m_Order.uri, m_Order.limit);
    return true;
}

const char* WWWDownloader::ReasonToRefuse(const Order& order) const {
    if (m_WWW) return "HttpDownloaderMgr is busy!";
    if (order.uri.empty()) return "uri is empty";
    if (order.localPath.empty()) return "LocalPath is empty";
    if (!order.onError || !order.onFinished) return "onError & onFinshed should not be null!";
    return nullptr;
}

void WWWDownloader::Clear() {
    if (!m_WWW) m_Order = {};
}

int WWWDownloader::alreadyDownloadSize() const {
    return static_cast<int>(alreadyDownloadProgress() * static_cast<float>(m_Order.fileSize));
}

void WWWDownloader::Update() {
    if (!m_WWW) return;
    if (!m_WWW->isDone()) return WatchForStall();
    if (!m_WWW->failed()) return SaveFile();

    std::string message;
    if (m_Order.logError) {
        message = Format("WWWDownload :{0}, WWW Errors:{1}", m_Order.uri, m_WWW->error());
        Log::e(message);
    }
    Fail(message);
}

void WWWDownloader::WatchForStall() {
    const float progress = m_WWW->progress();
    if (std::exchange(m_PreSize, progress) != progress) {
        m_LastChangeTime = currentTimeTick();
    } else if (currentTimeTick() - m_LastChangeTime > TIME_OUT) {
        Fail("TimeOut");
    }
}

void WWWDownloader::SaveFile() {
    bool isValid = false;
    ERunner::Run([&] { isValid = !m_Order.checker || m_Order.checker(m_WWW->body()); });
    if (!isValid) return Fail("Raw Data Invalid.");
    if (!Files::WriteSafely(m_Order.localPath, m_WWW->body())) return Fail("SavaFileFromMemory Error");
    const Order order = EndOrder();
    order.onFinished(order.localPath);
}

void WWWDownloader::Fail(const std::string& message) {
    EndOrder().onError(message);
}

IHttpDownloader::Order WWWDownloader::EndOrder() {
    m_WWW = nullptr;
    return std::exchange(m_Order, {});
}

}  // namespace Zeb
