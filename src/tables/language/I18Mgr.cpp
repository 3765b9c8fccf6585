/*
 * Works out the language and the prefix that names its texts. A stored choice comes before the
 * device's language, and English stands in for an unknown one. SwitchLanguage goes through the
 * same path as the start, so both arrive at the prefix in one way.
 */
#include "tables/language/I18Mgr.h"

#include <iterator>

#include "core/events/EventSystem.h"
#include "core/helpers/TextUtil.h"
#include "core/log/Log.h"
#include "engine/system/Device.h"
#include "engine/system/Preferences.h"

namespace Zeb {
namespace {

// In the order of SystemLanguage. Table files are named after these, so Finnish stays "fu".
constexpr std::string_view LANGUAGE_CODES[] = {
    "af", "ar", "eu", "be", "bg", "ca", "zh", "cs", "da", "nl", "en", "et", "fo",      "fu",
    "fr", "de", "el", "he", "hu", "is", "id", "it", "ja", "ko", "lv", "lt", "nn",      "pl",
    "pt", "ro", "ru", "sr", "sk", "sl", "es", "sv", "th", "tr", "uk", "vi", "zh_Hans", "tw_Hant"};
// The codes are indexed by the enumeration's value, so a language added before Unknown needs its
// code at the same place.
static_assert(std::size(LANGUAGE_CODES) == static_cast<std::size_t>(SystemLanguage::Unknown));

}  // namespace

void I18Mgr::Init() {
    CheckLanguageEnvironment();
    Log::i("Init[I18Mgr]");
}

void I18Mgr::CheckLanguageEnvironment() {
    // -1 means that no choice is stored; 0 cannot, as it is the first language.
    const int stored = Preferences::GetInt(LAN_KEY, -1);
    m_Language = stored < 0 ? Device::Language() : static_cast<SystemLanguage>(stored);
    if (m_Language == SystemLanguage::Unknown) {
        m_Language = SystemLanguage::English;
    }
    // A stored number beyond the list must not index the codes; the prefix then stays as it was.
    if (m_Language < SystemLanguage::Unknown) {
        SetLang(LANGUAGE_CODES[static_cast<std::size_t>(m_Language)]);
    }
}

void I18Mgr::SetLang(std::string_view lan) {
    const std::size_t underscore = lan.find('_');
    // Without an underscore the whole code is kept, so "en" stays "en" and "zh_Hans" becomes "zh".
    m_LanguagePrefix = TextUtil::ToLower(underscore == 0 ? lan : lan.substr(0, underscore));
}

void I18Mgr::SwitchLanguage(SystemLanguage language) {
    if (language == m_Language) {
        return;
    }
    // Stored first, because the check reads the choice back from the preferences. The event goes
    // last, so listeners already see the new prefix.
    Preferences::SetInt(LAN_KEY, static_cast<int>(language));
    CheckLanguageEnvironment();
    EventSystem::S()->Send(EngineEventID::OnLanguageChange);
}

}  // namespace Zeb
