#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/Prelude.h"
#include "engine/assets/SettingsAsset.h"

namespace Zeb {

ZEB_ENUM(MailClientType, HOTMAIL, GMAIL, CUSTOM);

/// The account that sends feedback, its server, and the mailbox that gets it.
class MailConfig final : public SettingsAsset {
public:
    using MailClientType = Zeb::MailClientType;

    static constexpr std::string_view MAIL_CONFIG_PATH = "Resources/Config/MailConfig";
    /// The environment variable that holds the password. The asset cannot: anybody may read the package.
    static constexpr const char* PASSWORD_VARIABLE = "ZEB_MAIL_PASSWORD";

    static void Describe(Fields<MailConfig>& fields);

    /// The game's own copy of the asset. Null, with an error, when it is missing; the next call tries again.
    static MailConfig* S();
    /// "Resources/Config/MailConfig" gives "Config/MailConfig".
    static std::string ResourcesPath2Path(std::string_view path);

    // Without the asset, these give the fields' defaults.
    static const std::string& mailSender() { return Effective().m_MailSender; }
    static const std::string& mailPWD() { return Effective().m_MailPWD; }
    static const std::string& mailReceiver() { return Effective().m_MailReceiver; }
    static int smtpPort() { return Effective().m_SmtpPort; }
    static bool enableSSL() { return Effective().m_EnableSSL; }
    static MailClientType mailClient() { return Effective().m_MailClient; }
    static const std::string& hotmailSmtp() { return Effective().m_HotmailSmtp; }
    static const std::string& gmailSmtp() { return Effective().m_GmailSmtp; }
    static const std::string& customSmtp() { return Effective().m_CustomSmtp; }

private:
    static const MailConfig& Effective();

    static inline std::unique_ptr<MailConfig> s_Instance;

    std::string m_MailSender;
    std::string m_MailPWD;
    std::string m_MailReceiver;
    bool m_EnableSSL = true;
    int m_SmtpPort = 587;
    MailClientType m_MailClient = MailClientType::HOTMAIL;
    std::string m_HotmailSmtp;
    std::string m_GmailSmtp;
    std::string m_CustomSmtp;
};

}  // namespace Zeb
