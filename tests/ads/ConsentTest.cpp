/*
 * Runs the consent dialog against a local server that answers the country lookup. Check stands for
 * one start of the app: it sets the reply, replaces the dialog and waits for the outcome.
 * Preferences last from one Check to the next, so a test can play several runs in a row or clear
 * them to begin anew.
 */
#include <gmock/gmock.h>

#include "ads/AdsMgr.h"
#include "ads/consent/GDPR.h"
#include "engine/system/Preferences.h"
#include "support/LoopbackServer.h"
#include "support/Panels.h"
#include "support/Touch.h"

namespace Zeb::Testing {
namespace {

class ConsentTest : public testing::Test {
protected:
    ConsentTest() { StartPanels(); }

    /// Starts the shipped template as a new run would, with these fields changed, and lets the service answer.
    void Check(const std::string& reply, std::string_view fields = "{}", int status = 200) {
        m_Server.Serve("/where", reply, status);
        // The last run's dialog goes at once, so two never exist side by side.
        if (m_Consent) DestroyNow(&m_Consent->object());
        m_Consent = &GDPR::Create();
        Json changes = Json::Parse(fields);
        changes["CheckIpUrl"] = m_Server.Url("/where");
        // The fields are written before the first frame is played, so the lookup goes to the local
        // server.
        FieldsOf<GDPR>().Read(m_Consent, changes, {});
        RunFor(1);
    }

    bool isAsking() const { return IsReachable(FieldObject(*m_Consent, "acceptButton")); }
    void Press(std::string_view button) const { Tap(FieldObject(*m_Consent, button)); }

    LoopbackServer m_Server;
    Handle<GDPR> m_Consent;
};

TEST_F(ConsentTest, AsksOnlyInTheChosenRegion) {
    const std::string others = R"({"useECCountry": false, "altCountryList": ["CH"]})";
    // The cases cover a key in another case, EL as the code for Greece, a null country, a list
    // that replaces the default region, and useForAll, which asks even when no country is known.
    const std::tuple<std::string, std::string, bool> cases[] = {
        {R"({"city": "Lyon", "countryCode": "FR"})", "{}", true},
        {R"({"COUNTRYCODE": "EL"})", "{}", true},
        {R"({"countryCode": "US"})", "{}", false},
        {R"({"countryCode": null})", "{}", false},
        {R"({"countryCode": "CH"})", others, true},
        {R"({"countryCode": "FR"})", others, false},
        {"{}", R"({"useForAll": true})", true}};
    for (const auto& [reply, fields, asks] : cases) {
        // Without this the first case would settle the question for the rest, since a stored
        // lookup is not repeated.
        Preferences::Clear();
        Check(reply, fields);
        EXPECT_EQ(isAsking(), asks) << reply << fields;
        EXPECT_EQ(Preferences::GetInt("set_euconsent"), 1) << reply;
    }
}

TEST_F(ConsentTest, LooksTheCountryUpUntilItHasAnAnswerAndThenNeverAgain) {
    const std::string french = R"({"countryCode": "FR"})";
    Check(french, "{}", 503);
    EXPECT_FALSE(isAsking());
    // A page with status 200 that is not the expected JSON counts as no answer, just like the 503.
    Check("<html>Sign in to this network</html>");
    EXPECT_FALSE(isAsking());
    Check(french);
    EXPECT_TRUE(isAsking());
    Check(french);
    EXPECT_FALSE(isAsking());
    // Four runs but three lookups: the last finds the region settled and neither calls the server
    // nor asks.
    EXPECT_EQ(m_Server.requests().size(), 3U);
}

TEST_F(ConsentTest, TheAnswerIsStoredAtOnceAndReachesTheAdsManager) {
    Check("{}",
          R"({"useForAll": true, "privacyUrl": "https://zeb.test/privacy", "termsUrl": "https://zeb.test/terms"})");
    Press("privacyButton");
    Press("termsButton");
    EXPECT_THAT(OpenedUrls(), testing::ElementsAre("https://zeb.test/privacy", "https://zeb.test/terms"));

    // Declining comes first because it lets the dialog return, while an acceptance closes the
    // matter.
    for (const auto& [button, consents] : {std::pair{"declineButton", false}, {"acceptButton", true}}) {
        Press(button);
        EXPECT_FALSE(isAsking());
        EXPECT_EQ(AdsMgr::S()->isShowPersonalizedAd(), consents);
        // Reads the stored values again, so an answer held just in memory would be lost here. The
        // default of -1 tells a missing answer from a stored refusal, which is 0.
        Preferences::Reload();
        EXPECT_EQ(Preferences::GetInt("gdpr", -1), consents ? 1 : 0);

        m_Consent->ShowGDPR();
        RunFor(1);
        EXPECT_EQ(isAsking(), !consents);
    }
}

}  // namespace
}  // namespace Zeb::Testing
