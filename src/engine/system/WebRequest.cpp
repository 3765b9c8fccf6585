/*
 * Runs web requests through one curl multi handle that they share, and reads local files at once
 * in the constructor. PollAll, or WaitForAll while it blocks, pumps curl: Receive fills the
 * request's body, and Conclude turns curl's result into a status and an error. Success, failure,
 * timeout and abort all end in Finish, which destroys the Transfer, so a Transfer exists just as
 * long as its request runs on the network.
 */
#include "engine/system/WebRequest.h"

#include <algorithm>
#include <chrono>
#include <vector>

#include <curl/curl.h>
#include <fmt/format.h>

#include "engine/system/Clock.h"
#include "engine/system/Device.h"
#include "engine/system/Files.h"

namespace Zeb::Engine {
namespace {

using SteadyClock = std::chrono::steady_clock;

constexpr std::string_view FILE_SCHEME = "file://";
constexpr const char* WEB_PROTOCOLS = "http,https";
constexpr long MAX_REDIRECTS = 8;
constexpr int FIRST_ERROR_STATUS = 400;
constexpr size_t MAX_BODY_BYTES = 128 << 20;
constexpr double BYTES_AT_HALF_PROGRESS = 1 << 20;

constexpr int WAIT_SLICE_MILLISECONDS = 20;

}  // namespace

/// The network side of a running request.
class WebRequest::Transfer {
public:
    explicit Transfer(WebRequest& request) : m_Request(request), m_Multi(SharedMulti()), m_Easy(curl_easy_init()) {
        const std::string agent = fmt::format("{}/{}", Device::PRODUCT_NAME, Device::APPLICATION_VERSION);
        curl_easy_setopt(m_Easy, CURLOPT_URL, request.m_Url.c_str());
        // Curl copies the strings it is given here, so `agent` need not outlive the constructor.
        curl_easy_setopt(m_Easy, CURLOPT_USERAGENT, agent.c_str());
        curl_easy_setopt(m_Easy, CURLOPT_PROTOCOLS_STR, WEB_PROTOCOLS);
        // Redirects are held to the same protocols, so a server cannot send a request on to
        // another scheme.
        curl_easy_setopt(m_Easy, CURLOPT_REDIR_PROTOCOLS_STR, WEB_PROTOCOLS);
        curl_easy_setopt(m_Easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(m_Easy, CURLOPT_MAXREDIRS, MAX_REDIRECTS);
        curl_easy_setopt(m_Easy, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(m_Easy, CURLOPT_SSL_VERIFYHOST, 2L);
        curl_easy_setopt(m_Easy, CURLOPT_NOSIGNAL, 1L);
        // Or else an abort would hold up the frame until the name lookup gives up.
        curl_easy_setopt(m_Easy, CURLOPT_QUICK_EXIT, 1L);
        curl_easy_setopt(m_Easy, CURLOPT_WRITEFUNCTION, &Transfer::Receive);
        curl_easy_setopt(m_Easy, CURLOPT_WRITEDATA, this);
        curl_easy_setopt(m_Easy, CURLOPT_PRIVATE, this);
        // Nothing is sent yet; the transfer starts with the next Pump.
        curl_multi_add_handle(m_Multi->handle, m_Easy);
        m_Multi->transfers.push_back(this);
    }
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    ~Transfer() {
        std::erase(m_Multi->transfers, this);
        // Curl wants an easy handle out of its multi before it is cleaned up. m_Multi is let go
        // after this body, so the last transfer closes a multi that is already empty.
        curl_multi_remove_handle(m_Multi->handle, m_Easy);
        curl_easy_cleanup(m_Easy);
    }

    /// Negative when the server has not said.
    curl_off_t expectedBytes() const {
        curl_off_t bytes = -1;
        curl_easy_getinfo(m_Easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &bytes);
        return bytes;
    }

    static void PollAll() {
        // Holding the multi here keeps it alive through the loops below, even when the last
        // transfer ends in them.
        if (const std::shared_ptr<Multi> multi = s_Multi.lock()) {
            Pump(*multi);
            // Goes over a copy, because a transfer that times out erases itself from the list.
            // Pumping first lets bytes that have just come reset the silence before it is judged.
            for (Transfer* transfer : std::vector(multi->transfers)) transfer->CheckTime();
        }
    }

    static const WebRequest* WaitForAll(const std::function<bool(const WebRequest&)>& isOwed,
                                        std::chrono::milliseconds limit) {
        const auto end = SteadyClock::now() + limit;
        const std::shared_ptr<Multi> multi = s_Multi.lock();
        while (multi) {
            // Searched anew each round, since Pump takes finished transfers off the list. Looking
            // before checking the time means a request satisfied at the last moment is not
            // reported as late.
            const auto owed = std::ranges::find_if(
                multi->transfers, [&](const Transfer* transfer) { return isOwed(transfer->m_Request); });
            if (owed == multi->transfers.end()) break;
            if (SteadyClock::now() >= end) return &(*owed)->m_Request;
            // Returns early when a socket has news; the slice bounds how far the wait can overrun
            // `limit`. The requests' own limits are not counted here, as only PollAll calls
            // CheckTime.
            curl_multi_poll(multi->handle, nullptr, 0, WAIT_SLICE_MILLISECONDS, nullptr);
            Pump(*multi);
        }
        return nullptr;
    }

private:
    /// Lives only while a transfer does, so that an idle game holds no sockets and polls nothing.
    struct Multi {
        CURLM* handle = curl_multi_init();
        std::vector<Transfer*> transfers;
        ~Multi() { curl_multi_cleanup(handle); }
    };

    static std::shared_ptr<Multi> SharedMulti() {
        // Runs once, ahead of the first curl handle.
        [[maybe_unused]] static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
        std::shared_ptr<Multi> multi = s_Multi.lock();
        if (!multi) {
            s_Multi = multi = std::make_shared<Multi>();
        }
        return multi;
    }

    static size_t Receive(char* bytes, size_t, size_t count, void* self) {
        auto& transfer = *static_cast<Transfer*>(self);
        // Curl is still working on this handle, so the request is not finished here: the error
        // makes curl end the transfer, and Pump then concludes it.
        if (transfer.m_Request.m_Body.size() + count > MAX_BODY_BYTES) {
            return CURL_WRITEFUNC_ERROR;
        }
        transfer.m_Request.m_Body.append(bytes, count);
        transfer.m_SilentSeconds = 0;
        return count;
    }

    static void Pump(Multi& multi) {
        int count = 0;
        curl_multi_perform(multi.handle, &count);
        while (const CURLMsg* message = curl_multi_info_read(multi.handle, &count)) {
            Transfer* transfer = nullptr;
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
            // Conclude destroys the transfer and its easy handle, after which neither `transfer`
            // nor `message` may be used; the result is therefore passed by value.
            transfer->Conclude(message->data.result);
        }
    }

    // Finish destroys this Transfer, so nothing may touch a member after it. Under SMALL_REPLY, a
    // server that sends one byte every 10 s never reaches 30 silent seconds but is ended after 60
    // in total.
    void CheckTime() {
        // Frame times leave out pauses, during which nobody was listening.
        m_SilentSeconds += Clock::unscaledDeltaTime();
        m_RunningSeconds += Clock::unscaledDeltaTime();
        const Limit& limit = m_Request.m_Limit;
        if (m_SilentSeconds > limit.silentSeconds) {
            m_Request.Finish("Request timed out");
        } else if (limit.totalSeconds > 0 && m_RunningSeconds > limit.totalSeconds) {
            m_Request.Finish(fmt::format("Request not done after {} s", limit.totalSeconds));
        }
    }

    void Conclude(CURLcode result) {
        long status = 0;
        curl_easy_getinfo(m_Easy, CURLINFO_RESPONSE_CODE, &status);
        m_Request.m_Status = static_cast<int>(status);
        if (result != CURLE_OK) {
            m_Request.Finish(curl_easy_strerror(result));
        } else {
            // Curl counts a 404 as a completed transfer, so the status decides here. The body is
            // kept, and an empty error means success.
            m_Request.Finish(status >= FIRST_ERROR_STATUS ? fmt::format("HTTP status {}", status) : "");
        }
    }

    static inline std::weak_ptr<Multi> s_Multi;

    WebRequest& m_Request;
    // Must stay above m_Easy: members are built in this order, and SharedMulti sets curl up before
    // curl_easy_init runs.
    std::shared_ptr<Multi> m_Multi;
    CURL* m_Easy;
    float m_SilentSeconds = 0;
    float m_RunningSeconds = 0;
};

WebRequest::WebRequest(std::string url, Limit limit, Reach reach) : m_Url(std::move(url)), m_Limit(limit) {
    if (reach != Reach::WebAndFiles || !m_Url.starts_with(FILE_SCHEME)) {
        m_Transfer = std::make_unique<Transfer>(*this);
    } else if (auto bytes = Files::Read(m_Url.substr(FILE_SCHEME.size()))) {
        m_Body = std::move(*bytes);
        Finish("");
    } else {
        Finish("Cannot read the file");
    }
}

// Defined here because unique_ptr needs the whole Transfer to delete it. Destroying a running
// request takes it off the network.
WebRequest::~WebRequest() = default;

void WebRequest::Abort() {
    if (!m_IsDone) {
        Finish("Request aborted");
    }
}

float WebRequest::progress() const {
    if (m_IsDone) {
        return 1;
    }
    const auto received = static_cast<double>(m_Body.size());
    const auto expected = static_cast<double>(m_Transfer->expectedBytes());
    // Without a known length, 1 MiB gives 0.5 and 3 MiB give 0.75, so it nears 1 but gets there
    // only when the request is done.
    return static_cast<float>(received / (expected > 0 ? expected : received + BYTES_AT_HALF_PROGRESS));
}

void WebRequest::PollAll() {
    Transfer::PollAll();
}

const WebRequest* WebRequest::WaitForAll(const std::function<bool(const WebRequest&)>& isOwed,
                                         std::chrono::milliseconds limit) {
    return Transfer::WaitForAll(isOwed, limit);
}

void WebRequest::Finish(std::string error) {
    m_Error = std::move(error);
    m_IsDone = true;
    // Comes last, as the caller may be a method of the very Transfer that this destroys. For a
    // file there is none to destroy.
    m_Transfer.reset();
}

}  // namespace Zeb::Engine
