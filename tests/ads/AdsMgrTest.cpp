/*
 * Checks how AdsMgr turns tables and configuration into adapters, slots and requests. Rows of
 * ad_config become units ranked within a slot, rows of ad_placement point to slots, and adapters
 * are created by class name through AdAdapterFactory. The scripted network shows what is asked
 * for, and the log shows which rows or adapters were turned away. Two small adapters stand in for
 * further networks in the registration test.
 */
#include "ads/AdFixture.h"
#include "ads/AdsMgr.h"
#include "ads/units/AbstractAdsAdapter.h"
#include "platform/AdMediation.h"
#include "tables/service/TDAdConfigTable.h"

namespace Zeb::Testing {

/// A second network, which is a singleton and has no ads.
class SharedAdapter final : public AbstractAdsAdapter {
public:
    // The instance is a local static and lives until the program ends, so what registration sets
    // on it, such as its platform index, outlasts the test.
    static std::shared_ptr<SharedAdapter> GetInstance() {
        static const auto instance = std::make_shared<SharedAdapter>();
        return instance;
    }
    std::string adPlatform() const override { return "facebook"; }
};

/// A network whose name comes before all others.
class EarlyAdapter final : public AbstractAdsAdapter {
public:
    // This sorts before "admob", so a list ordered by name would put it first; the registration
    // test expects it last.
    std::string adPlatform() const override { return "adcolony"; }
};

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using AdsMgrTest = ScriptedAdFixture;

// Keeps the order of the slot's own list, so comparing the result also checks the ranking.
std::vector<std::string> UnitsOf(const AdInterface& slot) {
    std::vector<std::string> ids;
    for (const AdHandler* unit : slot.GetHandlerList()) ids.push_back(unit->adConfig()->id);
    return ids;
}

TEST_F(AdsMgrTest, BuildsRankedSlotsFromTheUsableRows) {
    // Two rows survive. Low is just above the eCPM of -100000 that drops Off, and High shows that
    // the platform's case does not matter. Repeat has High's unit id, Blank has none, Alien names
    // an unknown network, and Odd has a type that gives no unit.
    UseTables({"Low|1|Inter0|admob|-99999|low", "Off|1|Inter0|admob|-100000|off", "High|1|Inter0|AdMob|50|high",
               "Repeat|1|Inter0|admob|90|high", "Blank|1|Inter0|admob|90|", "Alien|1|Inter0|other|90|alien",
               "Odd|4|Inter0|admob|90|odd", "Native|3|Native0|admob|1|native"},
              {"Good|Inter0|Gone|1|0|0|-1|0", "Empty||Inter0|1|0|0|-1|0"});
    Start();
    AdsMgr& ads = *AdsMgr::S();

    EXPECT_THAT(UnitsOf(Slot("Inter0")), ElementsAre("High", "Low"));
    EXPECT_EQ(ads.GetAdInterface("Native0"), nullptr);
    EXPECT_EQ(ads.GetAdInterfaceByPlacementID("Good", 0), &Slot("Inter0"));
    EXPECT_EQ(ads.GetAdInterfaceByPlacementID("Good", 1), nullptr);
    // Empty has no first slot, which makes the whole placement invalid: its second slot is not
    // found either, although Inter0 exists.
    EXPECT_EQ(ads.GetAdInterfaceByPlacementID("Empty", 1), nullptr);
    EXPECT_EQ(ads.GetAdInterfaceByPlacementID("Unknown", 0), nullptr);
    // The list is exact: the other dropped rows leave no error, and the missing index of a known
    // placement adds none when it is asked for.
    EXPECT_THAT(m_Log.errors(),
                ElementsAre("Not Find AdAdapter For Ad:Alien", "Not Find AdInterface For AdPlacement:Good",
                            "Invalid AdInterface For Ad:Empty", "Not Find Placement:Unknown"));

    UseTables({"High|1|Inter0|admob|50|high", "New|1|Inter0|admob|70|new"});
    // The tables have to be read again first, since the manager builds from the loaded rows and
    // not from the files.
    LoadStartUpTables();
    ads.ReInitAllAdData();
    // A second pass adds to the slots and does not rebuild them. New ranks by its 70 above High,
    // High is not doubled, and Low stays although its row is gone.
    EXPECT_THAT(UnitsOf(Slot("Inter0")), ElementsAre("New", "High", "Low"));
    RunFor(TICK);
    // One period asks for the best-ranked unit alone.
    EXPECT_THAT(m_Network.TakeCalls(), ElementsAre("load new"));
}

TEST_F(AdsMgrTest, WithAdsOffSlotsAreEmptyAndADisplayStillEnds) {
    StartPanels();
    // Has to be set before StartAds, which is why this test takes the steps itself and does not
    // call Start.
    SDKConfig::S()->adsConfig.isEnable = false;
    StartAds();
    Request(Define::AD_BONUS_REWARD);
    // Long enough for the displayer to give up waiting, so the caller gets its answer even without
    // slots.
    RunFor(6);

    EXPECT_TRUE(m_Log.Has("Ads System Is Not Enable."));
    EXPECT_THAT(m_Network.TakeCalls(), IsEmpty());
    EXPECT_THAT(TakeResults(), ElementsAre("False False id"));
}

TEST_F(AdsMgrTest, RegistersAdaptersByClassName) {
    struct Section : SDKAdapterConfig {
        std::string adapterClassName() const override { return name; }
        std::string name;
    };
    // Static, so the lambda below can use it without a capture and it outlives the calls that
    // receive it.
    static Section section;
    const auto add = [](std::string name) {
        section.name = std::move(name);
        return AdsMgr::S()->RegisterAdapter(*SDKConfig::S(), section);
    };
    // Makes the two classes known by their full names. A name the factory lacks ends in "Not
    // Support Ads", as the first case shows.
    AdAdapterFactory::Register<SharedAdapter>();
    AdAdapterFactory::Register<EarlyAdapter>();
    Start();

    EXPECT_FALSE(add("Zeb.Nothing"));
    EXPECT_TRUE(m_Log.Has("Not Support Ads:Zeb.Nothing"));
    // This name is known, but no adapter comes of it, so it fails with a different message.
    EXPECT_FALSE(add("Zeb.UmengAdapter"));
    EXPECT_TRUE(m_Log.Has("AdAdapter Create Failed:Zeb.UmengAdapter"));
    EXPECT_TRUE(add(FullClassName(typeid(SharedAdapter))));
    EXPECT_EQ(AdsMgr::S()->GetAdAdapter("facebook"), SharedAdapter::GetInstance().get());
    EXPECT_EQ(SharedAdapter::GetInstance()->platformIndex(), 1);
    EXPECT_EQ(AdsMgr::S()->GetAfPlatformName("facebook"), "fb");
    EXPECT_EQ(AdsMgr::S()->GetAfPlatformName("webeye"), "");

    // Kept in the order they came, whatever their names; a second of one network is turned away.
    EXPECT_TRUE(add(FullClassName(typeid(EarlyAdapter))));
    // Registering the network again still returns true, but it leaves a warning, and the list and
    // the index of the first stay as they were.
    EXPECT_TRUE(add(FullClassName(typeid(SharedAdapter))));
    const auto* early = AdsMgr::S()->GetAdAdapter("adcolony");
    EXPECT_THAT(AdsMgr::S()->adapters(),
                ElementsAre(AdsMgr::S()->GetAdAdapter("admob"), SharedAdapter::GetInstance().get(), early));
    EXPECT_EQ(early->platformIndex(), 2);
    EXPECT_EQ(SharedAdapter::GetInstance()->platformIndex(), 1);
    EXPECT_EQ(m_Log.Count("Success Register AdAdapter:facebook"), 1);
    EXPECT_THAT(m_Log.lines(Severity::Warning), testing::Contains("Already Register AdAdapter:facebook"));
}

TEST_F(AdsMgrTest, DecliningRestrictsDataCollectionAndAFailingNetworkIsLogged) {
    struct Networks : Platform::AdMediation {
        void SetUserConsent(const std::string& digit) override { calls.push_back("consent " + digit); }
        void RestrictDataCollection(bool restricts) override { calls.push_back("restrict " + ToText(restricts)); }
        void SetGDPRRequired(bool isRequired) override {
            // Thrown on the second call below, the one that consents. It cuts the sequence short
            // after the restriction is set.
            if (isRequired) throw std::runtime_error("absent");
        }
        void UpdateGDPRConsent(const std::map<std::string, std::string>& consent) override {
            calls.push_back(consent.at("gdpr_consent_available") + " " + consent.at("gdpr"));
        }
        Lines calls;
    };
    const auto& networks = Platform::AdMediation::Install<Networks>();

    AdsMgr::S()->setIsShowPersonalizedAd(false);
    AdsMgr::S()->setIsShowPersonalizedAd(true);

    // Declining runs through all the steps. Consenting stops at the throwing one, so no "true 1"
    // follows; the exception goes to the log and does not reach the caller.
    EXPECT_THAT(networks.calls, ElementsAre("consent 0", "restrict True", "false 0", "consent 1", "restrict False"));
    EXPECT_THAT(m_Log.errors(), ElementsAre("设置欧洲国家广告权限失败:absent"));
}

TEST_F(AdsMgrTest, ARequestCarriesItsRowsTargeting) {
    // Empties the placements. The ad_config it writes is replaced right after by one with the
    // targeting columns, so the order of the two matters.
    UseTables({});
    ReplaceTableFile("ad_config",
                     TableText("Id|AdType|AdInterface|AdPlatform|Ecpm|UnitIDAndroid|Keyword|Gender|Birthday|"
                               "ForFamilies|ForChild",
                               {"A|1|Inter0|admob|9|a||2|2000_1_15|1|0", "B|1|Inter0|admob|1|b|fruit|0|2000_1|0|1"}));
    Start();
    // A reference, so it follows the later loads: first A with its eCPM of 9, then B with 1.
    const Platform::AdRequest& request = m_Network.lastRequest;

    RunFor(TICK);
    EXPECT_EQ(request.gender, 2);
    EXPECT_EQ(request.birthday, DateTime(2000, 1, 15));
    EXPECT_EQ(request.extras.at("is_designed_for_families"), "true");
    EXPECT_TRUE(request.keywords.empty() && request.testDevices.empty() && !request.isChildDirected);

    SDKConfig::S()->adsConfig.admobConfig.isDebugMode = true;
    SDKConfig::S()->adsConfig.admobConfig.testDeviceId = "device";
    // The debug settings take effect at the next request without a restart.
    RunFor(TICK);
    EXPECT_THAT(request.keywords, ElementsAre("fruit"));
    EXPECT_THAT(request.testDevices, ElementsAre("device"));
    // A fresh request carries nothing over from A. The date 2000_1 lacks its day and counts as no
    // birthday.
    EXPECT_TRUE(request.isChildDirected && !request.birthday && request.extras.empty());
}

}  // namespace
}  // namespace Zeb::Testing
