/*
 * Loads the mail settings on first use and answers later reads from that one copy. The password
 * comes from the environment, not the asset, and without an asset the static getters read a
 * default-constructed object instead.
 */
#include "services/mail/MailConfig.h"

#include <cstdlib>

#include "core/log/Log.h"
#include "engine/assets/Assets.h"
#include "resources/ProjectPathConfig.h"

namespace Zeb {

// The password has no entry here, so it is no described field of the asset.
void MailConfig::Describe(Fields<MailConfig>& fields) {
    fields.Add("m_MailSender", &MailConfig::m_MailSender);
    fields.Add("m_MailReceiver", &MailConfig::m_MailReceiver);
    fields.Add("m_EnableSSL", &MailConfig::m_EnableSSL);
    fields.Add("m_SmtpPort", &MailConfig::m_SmtpPort);
    fields.Add("m_MailClient", &MailConfig::m_MailClient);
    fields.Add("m_HotmailSmtp", &MailConfig::m_HotmailSmtp);
    fields.Add("m_GmailSmtp", &MailConfig::m_GmailSmtp);
    fields.Add("m_CustomSmtp", &MailConfig::m_CustomSmtp);
}

MailConfig* MailConfig::S() {
    if (s_Instance) return s_Instance.get();
    const auto asset = Assets::Load<MailConfig>(ResourcesPath2Path(MAIL_CONFIG_PATH));
    if (!asset) {
        Log::e("Not Find Mail Config File.");
        return nullptr;
    }
    // The password is written into this copy, so the loaded asset stays without it. With the
    // variable unset it stays empty, and MailMgr then refuses to send.
    s_Instance = std::make_unique<MailConfig>(*asset);
    if (const char* password = std::getenv(PASSWORD_VARIABLE)) s_Instance->m_MailPWD = password;
    return s_Instance.get();
}

std::string MailConfig::ResourcesPath2Path(std::string_view path) {
    return ProjectPathConfig::ResourcesPath2Path(path);
}

const MailConfig& MailConfig::Effective() {
    static const MailConfig defaults;
    const MailConfig* loaded = S();
    return loaded ? *loaded : defaults;
}

}  // namespace Zeb
