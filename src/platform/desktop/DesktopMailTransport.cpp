#include <algorithm>
#include <array>
#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <set>

#include <curl/curl.h>
#include <fmt/format.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/system/Clock.h"
#include "engine/system/Files.h"
#include "platform/MailTransport.h"
#include "platform/desktop/ReplyThreads.h"

namespace Zeb::Platform {
namespace {

using Engine::DateTime;

template <class T, auto Free>
using Owned = std::unique_ptr<T, std::integral_constant<decltype(Free), Free>>;
using Lines = Owned<curl_slist, curl_slist_free_all>;

Lines MakeLines(std::initializer_list<std::string> texts) {
    curl_slist* list = nullptr;
    for (const std::string& text : texts) list = curl_slist_append(list, text.c_str());
    return Lines(list);
}

/// A line break would start a header, or an SMTP command, of the writer's choosing.
const std::string& OneLine(const std::string& text) {
    if (std::ranges::any_of(text, [](unsigned char letter) { return letter < ' '; })) {
        throw std::runtime_error("An address, name or subject holds a control character");
    }
    return text;
}

std::string MailDate(DateTime utc) {
    constexpr std::array MONTHS{"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    return fmt::format("{} {} {} {:02}:{:02}:{:02} +0000", utc.day(), MONTHS[utc.month() - 1], utc.year(), utc.hour(),
                       utc.minute(), utc.second());
}

/// The connections of the sends under way, so that they can be cut off: while the library waits for the answer to a
/// mail's end, it heeds nothing but its socket and its time limit.
class Connections {
public:
    /// Refuses a connection once cut off.
    curl_socket_t Open(const curl_sockaddr& address) {
        const std::lock_guard lock(m_Mutex);
        if (m_IsCutOff) return CURL_SOCKET_BAD;
        const curl_socket_t connection = ::socket(address.family, address.socktype | SOCK_CLOEXEC, address.protocol);
        if (connection != CURL_SOCKET_BAD) m_Open.insert(connection);
        return connection;
    }

    int Close(curl_socket_t connection) {
        const std::lock_guard lock(m_Mutex);
        m_Open.erase(connection);
        return ::close(connection);
    }

    /// Every wait on a connection ends at once, in failure. The sockets themselves stay for their owner to close.
    void CutOff() {
        const std::lock_guard lock(m_Mutex);
        m_IsCutOff = true;
        for (const curl_socket_t connection : m_Open) ::shutdown(connection, SHUT_RDWR);
    }

    bool isCutOff() const { return m_IsCutOff; }

private:
    std::mutex m_Mutex;
    std::set<curl_socket_t> m_Open;
    std::atomic<bool> m_IsCutOff = false;
};

/// One mail's way to the server. Every failure is thrown.
class Delivery {
public:
    Delivery(const SmtpClient& client, Connections& connections) {
        if (client.host.empty()) throw std::runtime_error("No SMTP host is set");
        Set(CURLOPT_URL, fmt::format("smtp://{}:{}", client.host, client.port).c_str());
        Set(CURLOPT_USERNAME, client.user.c_str());
        Set(CURLOPT_PASSWORD, client.password.c_str());
        Set(CURLOPT_USE_SSL, static_cast<long>(client.enableSsl ? CURLUSESSL_ALL : CURLUSESSL_NONE));
        Set(CURLOPT_SSL_VERIFYPEER, 1L);
        Set(CURLOPT_SSL_VERIFYHOST, 2L);
        // The system's usual way to name other trusted roots, which the library does not read by itself.
        if (const char* roots = std::getenv("SSL_CERT_FILE")) Set(CURLOPT_CAINFO, roots);

        Set(CURLOPT_NOSIGNAL, 1L);
        // Or else cleaning up would wait for a name lookup to give up.
        Set(CURLOPT_QUICK_EXIT, 1L);
        const long patience = static_cast<long>(client.patience.count());
        Set(CURLOPT_CONNECTTIMEOUT, patience);
        Set(CURLOPT_SERVER_RESPONSE_TIMEOUT, patience);
        Set(CURLOPT_LOW_SPEED_LIMIT, 1L);
        Set(CURLOPT_LOW_SPEED_TIME, patience);

        Set(CURLOPT_OPENSOCKETFUNCTION, &Delivery::OpenConnection);
        Set(CURLOPT_OPENSOCKETDATA, &connections);
        Set(CURLOPT_CLOSESOCKETFUNCTION, &Delivery::CloseConnection);
        Set(CURLOPT_CLOSESOCKETDATA, &connections);
        // For the moments when no connection is open yet, such as a name lookup.
        Set(CURLOPT_NOPROGRESS, 0L);
        Set(CURLOPT_XFERINFOFUNCTION, &Delivery::ShouldStop);
        Set(CURLOPT_XFERINFODATA, &connections);
    }

    void Send(const MailMessage& message, DateTime utcNow) {
        const std::string from = fmt::format("<{}>", OneLine(message.from));
        const std::string to = fmt::format("<{}>", OneLine(message.to));
        m_Recipients = MakeLines({to});
        m_Headers =
            MakeLines({"Date: " + MailDate(utcNow), fmt::format("From: {:?} {}", OneLine(message.fromName), from),
                       "To: " + to, "Subject: " + OneLine(message.subject)});
        AddPart(message.body, "text/plain; charset=utf-8");
        if (!message.attachmentPath.empty()) Attach(message.attachmentPath);

        Set(CURLOPT_MAIL_FROM, from.c_str());
        Set(CURLOPT_MAIL_RCPT, m_Recipients.get());
        Set(CURLOPT_HTTPHEADER, m_Headers.get());
        Set(CURLOPT_MIMEPOST, m_Parts.get());
        Check(curl_easy_perform(m_Easy.get()));
    }

private:
    static curl_socket_t OpenConnection(void* connections, curlsocktype, curl_sockaddr* address) {
        return static_cast<Connections*>(connections)->Open(*address);
    }

    static int CloseConnection(void* connections, curl_socket_t connection) {
        return static_cast<Connections*>(connections)->Close(connection);
    }

    static int ShouldStop(void* connections, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
        return static_cast<const Connections*>(connections)->isCutOff() ? 1 : 0;
    }

    static void Check(CURLcode result) {
        if (result != CURLE_OK) throw std::runtime_error(curl_easy_strerror(result));
    }

    template <class Value>
    void Set(CURLoption option, Value value) {
        Check(curl_easy_setopt(m_Easy.get(), option, value));
    }

    curl_mimepart* AddPart(const std::string& bytes, const char* type) {
        curl_mimepart* part = curl_mime_addpart(m_Parts.get());
        Check(curl_mime_data(part, bytes.data(), bytes.size()));
        Check(curl_mime_type(part, type));
        Check(curl_mime_encoder(part, "base64"));
        return part;
    }

    void Attach(const std::filesystem::path& file) {
        const auto bytes = Engine::Files::Read(file);
        if (!bytes) throw std::runtime_error("Cannot read the attachment " + file.string());
        // The library would write the name as it is, line breaks and all.
        const Owned<char, curl_free> name(curl_easy_escape(m_Easy.get(), file.filename().c_str(), 0));
        Lines headers = MakeLines({fmt::format("Content-Disposition: attachment; filename*=UTF-8''{}", name.get())});
        curl_mimepart* part = AddPart(*bytes, "application/octet-stream");
        Check(curl_mime_headers(part, headers.release(), /*take_ownership=*/1));
    }

    Lines m_Recipients;
    Lines m_Headers;
    Owned<CURL, curl_easy_cleanup> m_Easy{curl_easy_init()};
    Owned<curl_mime, curl_mime_free> m_Parts{curl_mime_init(m_Easy.get())};
};

class DesktopMailTransport final : public MailTransport {
public:
    DesktopMailTransport() { curl_global_init(CURL_GLOBAL_DEFAULT); }
    /// A silent server must not keep the game from ending: the sends are cut off before their threads are waited for.
    ~DesktopMailTransport() override { m_Connections.CutOff(); }

    void Send(SmtpClient client, MailMessage message, std::function<void(std::string)> onEnd) override {
        m_Replies.Start([this, client = std::move(client), message = std::move(message), onEnd = std::move(onEnd),
                         now = Engine::Clock::UtcNow()] {
            std::string error;
            try {
                Delivery(client, m_Connections).Send(message, now);
            } catch (const std::exception& failure) {
                error = failure.what();
            }
            if (!m_Connections.isCutOff()) onEnd(error);
        });
    }

private:
    Connections m_Connections;
    ReplyThreads m_Replies;
};

}  // namespace

std::unique_ptr<MailTransport> MailTransport::CreateNative() {
    return std::make_unique<DesktopMailTransport>();
}

}  // namespace Zeb::Platform
