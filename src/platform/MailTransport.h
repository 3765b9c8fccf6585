#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "platform/PlatformService.h"

namespace Zeb::Platform {

/// A mail server, and the account to log in with.
struct SmtpClient {
    std::string host;
    int port = 0;
    /// The server must then offer STARTTLS with a certificate that the system trusts, or nothing is sent.
    bool enableSsl = true;
    std::string user;
    std::string password;
    /// How long the server may stay silent: to take the connection, over any one reply, the last after the mail
    /// itself, and while the mail is sent. After that the send fails.
    std::chrono::seconds patience{30};
};

/// The addresses, the sender's name and the subject are one line of ASCII each; the body is any UTF-8.
struct MailMessage {
    std::string from;
    std::string fromName;
    std::string to;
    std::string subject;
    std::string body;
    /// Empty for none.
    std::string attachmentPath;
};

/// Sends mail over SMTP.
class MailTransport : public PlatformService<MailTransport> {
public:
    static std::unique_ptr<MailTransport> CreateNative();

    /// Returns at once, and answers once on another thread: with an empty text when the server took the mail. A send
    /// still under way when the transport ends is cut off at once, and does not answer.
    virtual void Send(SmtpClient client, MailMessage message, std::function<void(std::string error)> onEnd) = 0;
};

}  // namespace Zeb::Platform
