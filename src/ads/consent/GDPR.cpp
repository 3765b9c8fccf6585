/*
 * Finds out from a geolocation service whether the player must be asked about personalized ads,
 * shows the panel if so, and passes the answer to AdsMgr. Start launches the region check unless
 * an earlier run has settled it, and CheckRegion opens the panel through ShowGDPR. Two preferences
 * carry the state between runs: one says that the region is settled, the other holds the answer,
 * which ApplyStoredAnswer hands on without any panel.
 */
#include "ads/consent/GDPR.h"

#include <algorithm>

#include "ads/AdsMgr.h"
#include "core/helpers/TextUtil.h"
#include "engine/assets/Assets.h"
#include "engine/scene/Template.h"
#include "engine/system/Device.h"
#include "engine/system/EngineLog.h"
#include "engine/system/Preferences.h"
#include "engine/system/WebRequest.h"
#include "engine/widgets/Canvas.h"
#include "ui/panels/UIMgr.h"

namespace Zeb {
namespace {

/// In the EU's own codes, which have "EL" for Greece and "UK" for Britain.
constexpr std::array EU_COUNTRY_LIST{"BE", "BG", "CZ", "DK", "DE", "EE", "IE", "EL", "ES", "FR",
                                     "HR", "IT", "CY", "LV", "LT", "LU", "HU", "MT", "NL", "AT",
                                     "PL", "PT", "RO", "SI", "SK", "FI", "SE", "UK"};

struct GeoData {
    std::string CountryCode;
};

/// Nothing, with the reason logged, when the service did not answer.
std::optional<GeoData> ReadReply(const WebRequest& request) {
    if (request.failed()) {
        EngineLog::Info(request.error());
        return std::nullopt;
    }
    try {
        const Json reply = Json::Parse(request.body());
        for (const auto& [name, value] : reply.AsObject()) {
            // The name is compared in lower case, so "countryCode" and "CountryCode" are both
            // found.
            if (TextUtil::ToLower(name) == "countrycode" && value.isString()) return GeoData{value.AsString()};
        }
        // A readable reply without a country still counts as an answer. Its empty code is in no
        // list, so only m_UseForAll leads to the question.
        return GeoData{};
    } catch (const JsonError& error) {
        // Such as the sign-in page of a public network.
        EngineLog::Info(error.Within("The geolocation reply").what());
        // An unreadable reply is treated like a failed request, which leaves the region open for
        // the next start.
        return std::nullopt;
    }
}

}  // namespace

void GDPR::Describe(Fields<GDPR>& fields) {
    fields.Add("CheckIpUrl", &GDPR::m_CheckIpUrl);
    fields.Add("useForAll", &GDPR::m_UseForAll);
    fields.Add("useECCountry", &GDPR::m_UseECCountry);
    fields.Add("altCountryList", &GDPR::m_AltCountryList);
    fields.Add("privacyUrl", &GDPR::m_PrivacyUrl);
    fields.Add("termsUrl", &GDPR::m_TermsUrl);
    fields.Add("panelGDPR", &GDPR::m_PanelGDPR);
    fields.Add("acceptButton", &GDPR::m_AcceptButton);
    fields.Add("declineButton", &GDPR::m_DeclineButton);
    fields.Add("privacyButton", &GDPR::m_PrivacyButton);
    fields.Add("termsButton", &GDPR::m_TermsButton);
}

void GDPR::ApplyStoredAnswer() {
    // Having no answer differs from a refusal: without this check, a player who was never asked
    // would be passed on as having declined.
    if (!Preferences::Has(KEY_SHOWPERSONALIZED_AD)) return;
    AdsMgr::S()->setIsShowPersonalizedAd(Preferences::GetInt(KEY_SHOWPERSONALIZED_AD) != 0);
}

GDPR& GDPR::Create() {
    const auto consent = Assets::Load<Template>("UI/Consent");
    if (!consent) throw std::runtime_error("The template UI/Consent is missing.");
    // The panel becomes a child of the root canvas, so the returned reference is good only as long
    // as that object lives.
    return *Instantiate(*consent, &UIMgr::S()->uiRoot()->rootCanvas()->object()).GetComponent<GDPR>();
}

void GDPR::Awake() {
    m_AcceptButton->onClick += Bind(this, &GDPR::Accept);
    m_DeclineButton->onClick += Bind(this, &GDPR::Decline);
    m_PrivacyButton->onClick += Bind(this, &GDPR::OpenPrivacy);
    m_TermsButton->onClick += Bind(this, &GDPR::OpenTerms);
}

void GDPR::Start() {
    // A button without an address is hidden, so a click cannot open an empty one.
    m_PrivacyButton->object().SetActive(!m_PrivacyUrl.empty());
    m_TermsButton->object().SetActive(!m_TermsUrl.empty());
    m_IsSetEUConsent = Preferences::GetInt(KEY_SET_EUCONSENT) > 0;
    // Without a service address no region is looked up, and the panel is not opened from here,
    // even with m_UseForAll.
    if (!m_IsSetEUConsent && !m_CheckIpUrl.empty()) StartTask(CheckRegion());
}

Task GDPR::CheckRegion() {
    const WebRequest request(m_CheckIpUrl, WebRequest::SMALL_REPLY);
    // The request lives in the coroutine's frame, so it is still there to be read after the wait.
    co_await request;
    const std::optional<GeoData> place = ReadReply(request);
    // The next start asks again: a first start without a network must not leave a player in the region unasked.
    if (!place) co_return;

    if (MustAsk(place->CountryCode)) ShowGDPR();
    // The region is settled even when nothing had to be asked, so later starts send no request.
    m_IsSetEUConsent = true;
    Preferences::SetInt(KEY_SET_EUCONSENT, 1);
}

bool GDPR::MustAsk(std::string_view countryCode) const {
    const auto isIn = [countryCode](const auto& list) {
        return !countryCode.empty() && std::ranges::any_of(list, [&](const auto& code) { return code == countryCode; });
    };
    // m_UseForAll overrides both lists; otherwise exactly one of them counts. With m_UseECCountry
    // set, "DE" leads to the question, while a code found only in m_AltCountryList does not.
    return m_UseForAll || (m_UseECCountry ? isIn(EU_COUNTRY_LIST) : isIn(m_AltCountryList));
}

void GDPR::ShowGDPR() {
    m_Accept = Preferences::GetInt(KEY_SHOWPERSONALIZED_AD) != 0;
    // A stored consent keeps the panel closed; a stored refusal, like no answer, opens it.
    if (!m_Accept) m_PanelGDPR->SetActive(true);
}

void GDPR::Answer(bool accepts) {
    Preferences::SetInt(KEY_SHOWPERSONALIZED_AD, accepts ? 1 : 0);
    // The choice is saved before the panel closes and the ads manager hears of it, so that
    // ApplyStoredAnswer finds the same choice at a later start.
    Preferences::Save();
    m_Accept = accepts;
    m_PanelGDPR->SetActive(false);
    AdsMgr::S()->setIsShowPersonalizedAd(accepts);
}

void GDPR::OpenPrivacy() const {
    Device::OpenUrl(m_PrivacyUrl);
}

void GDPR::OpenTerms() const {
    Device::OpenUrl(m_TermsUrl);
}

}  // namespace Zeb
