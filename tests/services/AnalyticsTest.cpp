/*
 * Checks what reaches the analytics services when an event goes through the hub, and how those
 * services start. A test launches, sends, then takes the recorded calls; taking empties the
 * record, so each comparison covers only what came since the one before. The AnalyticsTest cases
 * look at a settled launch, while the ServiceStartThreadTest cases look at the start itself or
 * change what it finds. Preferences outlive a launch, and the once-only and attribution tests
 * depend on that.
 */
#include <thread>

#include "core/events/EventSystem.h"
#include "platform/analytics/FirebaseAnalytics.h"
#include "resources/loading/ResFactory.h"
#include "services/ServiceFixture.h"
#include "services/analytics/AppsFlyerTrackerCallbacks.h"

namespace Zeb::Testing {
namespace {

using Platform::DependencyStatus;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using AnalyticsTest = ServiceFixture;
using ServiceStartThreadTest = ServiceFixture;

// Each case lists the complete record in order, so a service that is not named must receive
// nothing: CustomEventDic, for example, leaves Facebook out.
TEST_F(AnalyticsTest, EachServiceGetsItsOwnFormOfAnEvent) {
    // The keys are not in alphabetical order, so a container that sorted them would give a:2,z:1
    // and fail every line that expects z:1,a:2.
    const EventParams map{{"z", "1"}, {"a", "2"}};
    // A missing label and an empty one differ. Without one, Umeng gets null and AppsFlyer no
    // parameters; with "", Umeng gets an empty label and AppsFlyer an empty description. Facebook
    // drops the description in both cases and Firebase sends it empty in both. The amount also
    // changes its key: w_ad_imp carries af_revenue, E carries revenue.
    const std::pair<std::function<void()>, Lines> cases[] = {
        {[&] { hub().CustomEvent("E", "L", map); },
         {"umeng Event E L", "facebook LogAppEvent E 1.0 {fb_description:L,z:1,a:2}",
          "firebase LogEvent E {z:1,a:2,description:L}"}},
        {[] { hub().CustomEventWithAppsflyer("E"); },
         {"appsflyer trackRichEvent E {}", "umeng Event E null", "facebook LogAppEvent E 1.0 {}",
          "firebase LogEvent E {description:}"}},
        {[] { hub().CustomEventWithAppsflyer("E", ""); },
         {"appsflyer trackRichEvent E {description:}", "umeng Event E ", "facebook LogAppEvent E 1.0 {}",
          "firebase LogEvent E {description:}"}},
        {[&] { hub().CustomValueEvent("w_ad_imp", 0.012F, "L", map); },
         {"appsflyer trackRichEvent w_ad_imp {af_revenue:0.012,description:L,z:1,a:2}",
          "facebook LogAppEvent w_ad_imp 0.012 {fb_description:L,z:1,a:2}", "firebase LogEvent w_ad_imp {z:1,a:2}"}},
        {[] { hub().CustomValueEvent("E", 2.5F, ""); },
         {"appsflyer trackRichEvent E {revenue:2.5}", "facebook LogAppEvent E 2.5 {}"}},
        {[&] { hub().CustomEventDic("E", map); },
         {"appsflyer trackRichEvent E {z:1,a:2}", "umeng Event E {z:1,a:2}", "firebase LogEvent E {z:1,a:2}"}},
        {[] { hub().LevelBegin("3"); },
         {"umeng StartLevel 3", "facebook LogAppEvent Event_StartLevel 1.0 {fb_level:3}",
          "firebase LogEvent Event_StartLevel {levelID:3}"}},
        {[] { hub().LevelComplate("3"); },
         {"umeng FinishLevel 3", "facebook LogAppEvent Event_OverLevel 1.0 {fb_level:3}",
          "firebase LogEvent Event_OverLevel {levelID:3}"}},
        {[] { hub().LevelFailed("3", "R"); },
         {"umeng FailLevel 3", "facebook LogAppEvent Event_Dying 1.0 {fb_level:3,fb_description:R}",
          "firebase LogEvent Event_Dying {levelID:3,reason:R}"}},
        {[] { hub().SetUserLevel(7); }, {"umeng SetUserLevel 7", "firebase LogEvent LevelUp {level_up:7}"}},
        {[] { EventSystem::S()->Send(SDKEventID::OnInstanceIDGet, std::string("secret")); },
         {"firebase SetUserProperty {message_token:(withheld)}"}},
    };
    // The first comparison is exact, so the calls made by the launch itself must be gone from the
    // record when this returns.
    LaunchAndSettle();
    for (const auto& [send, expected] : cases) {
        send();
        EXPECT_EQ(TakeCalls(), expected);
    }
    // The hub turns an exception from a service into a logged error, so an empty error log shows
    // that no send failed on the way.
    EXPECT_THAT(m_Log.errors(), IsEmpty());
}

// The two kinds remember different things. CustomEventLifeCircleSingle goes by the event name
// alone, so "Ever b" is dropped after "Ever a"; CustomEventSingleton includes the label, so "Run
// a" and "Run b" each pass once.
TEST_F(AnalyticsTest, OnceOnlyEventsKeepToTheirRunOrInstallation) {
    const auto sendAllTwice = [this] {
        for (const char* label : {"a", "a", "b"}) {
            hub().CustomEventLifeCircleSingle("Ever", label);
            hub().CustomEventSingleton("Run", label);
        }
        // An empty event name must send nothing, not even an empty line.
        hub().CustomEventLifeCircleSingle("");
        return TakeEvents();
    };
    LaunchAndSettle();
    EXPECT_THAT(sendAllTwice(), ElementsAre("Ever a", "Run a", "Run b"));
    // Killed at once: only what was written lasts.
    Preferences::Reload();
    LaunchAndSettle();
    // The new launch forgets the events of the run, so both "Run" lines return. "Ever" stays
    // silent because its mark was stored when it was sent, not at a later save.
    EXPECT_THAT(sendAllTwice(), ElementsAre("Run a", "Run b"));
}

TEST_F(AnalyticsTest, PanelsAreReportedAsTheirLogTypeAsks) {
    // The calls are open, close, open. Mix joins Single and Repeat: the first open and the close
    // give two lines each, the second open only the repeating one, which makes five.
    const std::pair<PanelEventLogType, Lines> cases[] = {
        {PanelEventLogType::None, {}},
        {PanelEventLogType::Single, {"SinglePanelEvent P_open", "SinglePanelEvent P_close"}},
        {PanelEventLogType::LifeCircleSingle, {"P_open null", "P_close null"}},
        {PanelEventLogType::Repeat, {"PanelEvent P_open", "PanelEvent P_close", "PanelEvent P_open"}},
        {PanelEventLogType::Mix,
         {"SinglePanelEvent P_open", "PanelEvent P_open", "SinglePanelEvent P_close", "PanelEvent P_close",
          "PanelEvent P_open"}},
    };
    for (const auto& [type, expected] : cases) {
        // A launch for each type clears the memory of the run. Without it, Mix would find its
        // SinglePanelEvent lines already used up by Single.
        LaunchAndSettle();
        hub().LogPanelOpen("P", type);
        hub().LogPanelClose("P", type);
        hub().LogPanelOpen("P", type);
        EXPECT_EQ(TakeEvents(), expected) << EnumName(type);
    }
}

TEST_F(AnalyticsTest, TheFirstAttributionStays) {
    LaunchAndSettle();
    EXPECT_EQ(Preferences::GetString("AppsFlyerAttr"), "organic");
    // The launch has already stored "organic"; with that in place none of the reports below could
    // be the first.
    Preferences::Remove("AppsFlyerAttr");
    AppsFlyerTrackerCallbacks& receiver = *AppsFlyerTrackerCallbacks::S();
    for (const char* report : {"{", "{}", R"({"af_status":" Non-Organic "})", R"({"af_status":"non-organic"})",
                               R"({"af_status":"Organic"})"}) {
        receiver.didReceiveConversionData(report);
    }
    // The first two reports hold no usable status and log one error each. " Non-Organic " is
    // trimmed, put in lower case and stored; its repetition is silent. "Organic" then contradicts
    // the stored value, so it sends the exception event and logs the third error, but replaces
    // nothing.
    EXPECT_THAT(TakeEvents(), ElementsAre("AppsFlyerAttribute non-organic", "AppsFlyerTrackerExpection organic"));
    EXPECT_TRUE(AppsFlyerTrackerCallbacks::IsNonOrganicUser());
    EXPECT_THAT(m_Log.errors(),
                ElementsAre(HasSubstr("AppsFlyerTrackerCallbacks:"), HasSubstr("AppsFlyerTrackerCallbacks:"),
                            "AppsFlyerTrackerCallbacks SaveAttr:non-organic   CurrentAttrorganic"));
}

TEST_F(AnalyticsTest, AFailingSdkCostsOnlyItsOwnEvent) {
    struct Failing final : Platform::FirebaseAnalytics {
        void SetAnalyticsCollectionEnabled(bool) override {}
        void SetUserProperty(std::string_view, std::string_view) override {}
        void LogEvent(std::string_view, const EventParams&) override { throw std::runtime_error(": down"); }
        void LogEvent(std::string_view, std::string_view, std::int64_t) override {}
    };
    Platform::FirebaseAnalytics::Install<Failing>();
    LaunchAndSettle();
    // Drops what the launch logged, so that the errors below belong to the two sends alone.
    m_Log.Clear();
    hub().CustomEvent("E");
    hub().CustomEventDic("D", {});
    // Both events still arrive in the form that Umeng records, although Firebase threw for each of
    // them.
    EXPECT_THAT(TakeEvents(), ElementsAre("E null", "D {}"));
    EXPECT_THAT(m_Log.errors(), ElementsAre("CustomEvent error: down", "FirebaseCustomEventDic error: down"));
}

TEST_F(ServiceStartThreadTest, FirebaseWorkWaitsForTheCheckAndRunsInOrderOnTheMainThread) {
    const std::thread::id mainThread = std::this_thread::get_id();
    std::vector<int> ran;
    // Takes the place of Launch, so that two callbacks can be queued right after the hub's Init
    // and their order observed.
    SDKMgr::S()->Init([&] {
        hub().Init();
        for (const int number : {1, 2}) {
            SDKMgr::S()->RegisterFilebaseDepInitCB([&, number] {
                EXPECT_EQ(std::this_thread::get_id(), mainThread);
                ran.push_back(number);
            });
        }
    });
    // No frame has run yet, so the dependency check has not taken effect. CustomEvent leaves
    // Firebase out at this stage, while CustomEventDic reaches it at once.
    hub().CustomEvent("TooEarly");
    hub().CustomEventDic("Map", {});
    EXPECT_THAT(TakeCalls("firebase"), ElementsAre("Map {}"));
    EXPECT_THAT(ran, IsEmpty());
    RunFrames(2);
    EXPECT_THAT(ran, ElementsAre(1, 2));
    EXPECT_THAT(TakeCalls("firebase"), Contains("{user_app_id:desktop}"));
}

TEST_F(ServiceStartThreadTest, WithoutItsDependenciesFirebaseStaysClosed) {
    struct Outdated final : Platform::FirebaseApp {
        void EnsureDefaultApp() override {}
        void CheckAndFixDependencies(std::function<void(DependencyStatus)> onAnswer) override {
            // Answers inside the call itself, so the refusal is handled even when it arrives
            // before the check has returned.
            onAnswer(DependencyStatus::UnavailableUpdateRequired);
        }
    };
    Platform::FirebaseApp::Install<Outdated>();
    LaunchAndSettle();
    hub().CustomEvent("E");
    EXPECT_THAT(TakeCalls("firebase"), IsEmpty());
    EXPECT_EQ(m_Log.Count("Could not resolve all Firebase dependencies: UnavailableUpdateRequired"), 1);
}

TEST_F(ServiceStartThreadTest, SectionsThatAreOffStartNothingAndKeysAreNeverWrittenDown) {
    SDKConfig& config = *SDKConfig::S();
    // One assignment gives both keys the same text. The exact list below would show it if a
    // recorded call included its key.
    config.dataAnalysisConfig.appsflyerConfig.appKey = config.dataAnalysisConfig.umengConfig.androidAppKey = "secret";
    config.dataAnalysisConfig.facebookConfig.isEnable = false;
    config.buglyConfig.isEnable = false;
    config.firebaseConfig.isEnable = false;
    Launch();
    RunFrames(2);
    // The order counts: AppsFlyer needs its key and application ID before init, and conversion
    // data is loaded after it. Facebook, Bugly and Firebase are absent because their sections are
    // off.
    EXPECT_THAT(TakeCalls(), ElementsAre("appsflyer setAppsFlyerKey", "appsflyer setAppID com.zeb.game",
                                         "appsflyer init", "appsflyer loadConversionData", "umeng Start desktop",
                                         "umeng ProfileSignIn desktop", "umeng Event AppsFlyerAttribute organic"));

    // The switch of the whole section overrides those of the services in it, so even an event sent
    // by hand goes nowhere.
    config.dataAnalysisConfig.isEnable = false;
    Launch();
    hub().CustomEventWithAppsflyer("E");
    EXPECT_THAT(TakeCalls(), IsEmpty());
    EXPECT_TRUE(m_Log.Has("DataAnalysis System Is Not Enable."));
}

TEST_F(ServiceStartThreadTest, WithoutSettingsEveryServiceIsOff) {
    // Has to be registered before the launch, which is when the settings are loaded.
    ResFactory::RegisterResCreate("Resources/Config/SDKConfig", [](const auto&) { return nullptr; });
    Launch();
    // Gives delayed start work time to run, so the empty record covers that as well.
    RunFor(20);
    EXPECT_EQ(SDKConfig::S(), nullptr);
    EXPECT_TRUE(m_Log.Has("Not Find SDK Config, Will Use Default App Config."));
    EXPECT_THAT(TakeCalls(), IsEmpty());
}

}  // namespace
}  // namespace Zeb::Testing
