#pragma once

#include <string>
#include <string_view>

#include "core/Prelude.h"
#include "core/singleton/TSingleton.h"
#include "engine/system/SystemLanguage.h"

namespace Zeb {

/// Chooses the game's language: the player's stored choice, or else the device's.
class I18Mgr final : public TSingleton<I18Mgr> {
public:
    static constexpr std::string_view LAN_KEY = "lan_key";

    void Init();
    void CheckLanguageEnvironment();
    /// Takes the prefix from a code such as "zh_Hans".
    void SetLang(std::string_view lan);
    /// Stores the choice and sends `EngineEventID::OnLanguageChange`.
    void SwitchLanguage(SystemLanguage language);

    SystemLanguage language() const { return m_Language; }
    /// The suffix of the language's table and of its rows in other tables, such as "en" or "zh".
    const std::string& langugePrefix() const { return m_LanguagePrefix; }

private:
    SystemLanguage m_Language = SystemLanguage::Unknown;
    std::string m_LanguagePrefix;
};

}  // namespace Zeb
