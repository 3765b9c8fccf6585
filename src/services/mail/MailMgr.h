#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/Run.h"
#include "core/singleton/TSingleton.h"
#include "platform/MailTransport.h"

namespace Zeb {

/// Mails a player's feedback to us. Main thread only.
class MailMgr final : public TSingleton<MailMgr> {
public:
    /// Returns at once; a failure is logged. What the player wrote goes into the body, and never into a header.
    void SendFeedbackMail(std::string_view name, std::string_view addr, std::string_view content,
                          std::string attachmentPath = {});

    /// Logs an error when it is not.
    static bool IsMailConfValid();
    static bool IsInputInvalid(std::string_view text);
    /// Nothing for an unknown kind of client.
    static std::optional<Platform::SmtpClient> GetSmtpClient();

    /// Runs after each mail that the server has taken.
    Run<> sentCallback;

private:
    void OnSendCompleted(const std::string& error) const;
};

}  // namespace Zeb
