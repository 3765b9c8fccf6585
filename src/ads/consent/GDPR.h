#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/Prelude.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/controls/Button.h"

namespace Zeb {

/// Asks for consent to personalised ads, once per installation, where the player's country calls for it. The country
/// comes from a geolocation service; without an address for one, nobody is asked.
class GDPR final : public Component {
public:
    static constexpr std::string_view KEY_SET_EUCONSENT = "set_euconsent";
    static constexpr std::string_view KEY_SHOWPERSONALIZED_AD = "gdpr";

    static void Describe(Fields<GDPR>& fields);

    /// Hands the answer of an earlier run, if there is one, to the ads manager. Call it before any ad is requested.
    static void ApplyStoredAnswer();
    /// Puts the template "UI/Consent" over the panels. Its check begins when it starts.
    static GDPR& Create();

    /// Shows the panel unless consent was given already.
    void ShowGDPR();
    void Accept() { Answer(true); }
    void Decline() { Answer(false); }
    void OpenPrivacy() const;
    void OpenTerms() const;

private:
    void Awake() override;
    void Start() override;

    Task CheckRegion();
    bool MustAsk(std::string_view countryCode) const;
    void Answer(bool accepts);

    /// Answers a GET with a JSON object that has the member "countryCode".
    std::string m_CheckIpUrl;
    bool m_UseForAll = false;
    bool m_UseECCountry = false;
    /// Who is asked when neither flag is set.
    std::vector<std::string> m_AltCountryList;
    std::string m_PrivacyUrl;
    std::string m_TermsUrl;
    Handle<SceneObject> m_PanelGDPR;
    Handle<Button> m_AcceptButton;
    Handle<Button> m_DeclineButton;
    Handle<Button> m_PrivacyButton;
    Handle<Button> m_TermsButton;

    bool m_Accept = false;
    bool m_IsSetEUConsent = false;
};

}  // namespace Zeb
