/*
 * Turns a player's feedback into one mail and hands it to the platform's transport. Sending first
 * checks the settings, then builds the server login, then the message; the result comes back on
 * the main thread through OnSendCompleted, where an empty string means success. Missing settings
 * end the attempt before that, with only a log entry.
 */
#include "services/mail/MailMgr.h"

#include "core/helpers/TextUtil.h"
#include "core/log/Log.h"
#include "engine/system/Device.h"
#include "services/OnMainThread.h"
#include "services/mail/MailConfig.h"

namespace Zeb {
namespace {

std::optional<std::string> SmtpHost() {
    switch (MailConfig::mailClient()) {
        case MailClientType::HOTMAIL: return MailConfig::hotmailSmtp();
        case MailClientType::GMAIL: return MailConfig::gmailSmtp();
        case MailClientType::CUSTOM: return MailConfig::customSmtp();
    }
    // An enum variable can hold a value outside its enumerators, and such a value ends up here.
    return std::nullopt;
}

}  // namespace

void MailMgr::SendFeedbackMail(std::string_view name, std::string_view addr, std::string_view content,
                               std::string attachmentPath) {
    if (!IsMailConfValid()) return;
    const auto client = GetSmtpClient();
    // Goes through the common failure path, so it is logged like a transport error and
    // `sentCallback` does not run.
    if (!client) return OnSendCompleted("Unknown mail client");

    const std::string title = Format("Feedback from {0}", Device::PRODUCT_NAME);
    // The sender is the account that logs in, not the player, whose address appears only as text
    // in the body.
    Platform::MailMessage message{.from = MailConfig::mailSender(),
                                  .fromName = title,
                                  .to = MailConfig::mailReceiver(),
                                  .subject = title,
                                  .body = Format("Name: {0}\nEmail: {1}\n\nFeedback\n\n{2}", name, addr, content),
                                  .attachmentPath = std::move(attachmentPath)};
    Platform::MailTransport::Current().Send(*client, std::move(message),
                                            OnMainThread<std::string>(Bind(this, &MailMgr::OnSendCompleted)));
}

bool MailMgr::IsMailConfValid() {
    // Comes first, because without the asset the getters below would fall back to defaults. S()
    // has already logged the error by then.
    if (!MailConfig::S()) return false;
    const bool isMissing = IsInputInvalid(MailConfig::mailSender()) || IsInputInvalid(MailConfig::mailPWD()) ||
                           IsInputInvalid(MailConfig::mailReceiver());
    if (isMissing) Log::e("MailConfig info missing.");
    return !isMissing;
}

bool MailMgr::IsInputInvalid(std::string_view text) {
    // Spaces alone count as missing.
    return TextUtil::Trim(text).empty();
}

std::optional<Platform::SmtpClient> MailMgr::GetSmtpClient() {
    const auto host = SmtpHost();
    if (!host) return std::nullopt;
    return Platform::SmtpClient{.host = *host,
                                .port = MailConfig::smtpPort(),
                                .enableSsl = MailConfig::enableSSL(),
                                .user = MailConfig::mailSender(),
                                .password = MailConfig::mailPWD()};
}

void MailMgr::OnSendCompleted(const std::string& error) const {
    if (!error.empty()) return Log::e("Mail Error: {0}", error);
    Log::i("Mail sent!");
    sentCallback();
}

}  // namespace Zeb
