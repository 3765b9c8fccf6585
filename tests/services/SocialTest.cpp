/*
 * Drives SocialMgr and an IOSSocialAdapter on simulated time and checks what leaves them: calls on
 * a recording Android bridge, opened URLs, analytics lines, events, a stored preference and log
 * lines. The fixture launches the services and drops their start-up calls before SocialMgr is
 * initialised, which keeps those calls out of the expected lists. Two tests write their own
 * social_adapter table first and load the start-up tables after it.
 */
#include <set>

#include "core/events/EventSystem.h"
#include "platform/GameServices.h"
#include "services/ServiceFixture.h"
#include "services/social/SocialMgr.h"
#include "services/toolkit/SocialAdapters.h"
#include "support/RecordingAndroidBridge.h"
#include "support/Tables.h"

namespace Zeb::Testing {
namespace {

using testing::ElementsAre;

class SocialTest : public ServiceFixture {
protected:
    SocialTest() {
        LaunchAndSettle();
        m_Social.Init();
    }

    // Time away is bracketed by a focus loss and a focus return, so the clock moves while the game
    // counts as unfocused, and focus is back when this returns.
    static void Spend(double seconds, bool focused) {
        if (!focused) EventSystem::S()->Send(EngineEventID::OnApplicationFocusChange, false);
        SimulatedTime::S().Advance(seconds);
        if (!focused) EventSystem::S()->Send(EngineEventID::OnApplicationFocusChange, true);
    }

    // Bound before the constructor's body runs, so S() is called ahead of LaunchAndSettle, while
    // Init comes after it.
    SocialMgr& m_Social = *SocialMgr::S();
};

TEST_F(SocialTest, ThePromptIsDueAfterEachTwentyMinutesInFocusUntilTheStoreIsOpened) {
    for (int stretch = 0; stretch < 2; ++stretch) {
        Spend(600, true);
        Spend(5000, false);
    }
    Preferences::Reload();
    // Two stretches of 600 s in focus and 5000 s away must leave 1200, not 11200. At exactly 1200
    // the prompt is not due yet, hence the 2 s more.
    EXPECT_EQ(Preferences::GetFloat("record_runtime_12143"), 1200);
    EXPECT_FALSE(m_Social.NeedShowRatePanel());
    Spend(2, true);
    EXPECT_TRUE(m_Social.NeedShowRatePanel());
    m_Social.RecordOpenRatePanel();
    EXPECT_FALSE(m_Social.NeedShowRatePanel());
    Spend(1201, true);
    EXPECT_TRUE(m_Social.NeedShowRatePanel());
    m_Social.OpenMarketRatePage();
    Spend(9999, true);
    EXPECT_FALSE(m_Social.NeedShowRatePanel());
}

TEST_F(SocialTest, RequestsReachThePhoneAndAreReported) {
    const auto& phone = Platform::AndroidBridge::Install<RecordingAndroidBridge>();
    int texts = 0;
    int images = 0;
    EventSystem::S()->Register(EngineEventID::OnShare2Social, [&] { ++texts; });
    EventSystem::S()->Register(SDKEventID::OnShareImageFinish, [&] { ++images; });

    m_Social.ShareTextWithURL("T", "M", "U");
    m_Social.ShareTextWithURLByPackage("T", "M", "U", "P");
    m_Social.ShareImage("T", "a.jpg");
    m_Social.RecommandApp("other");
    m_Social.OpenMarketDownloadPage("other");

    EXPECT_THAT(phone.calls, ElementsAre("ShareText(T, M\nU)", "ShareTextToPackage(T, M\nU, P)",
                                         "SharePicture(T, a.jpg)", "OpenMarket(other)"));
    EXPECT_THAT(OpenedUrls(), ElementsAre("market://details?id=other"));
    // Five requests give four reports here: three shares and one CrossExt.
    EXPECT_THAT(TakeCalls("appsflyer"),
                ElementsAre("Share2Social {}", "Share2Social {}", "Share2Social {}", "CrossExt {description:other}"));
    // Three shares were made, but the count and the text event stop at 2. The picture has an event
    // of its own, which must come between 4.9 and 5.1 s later.
    EXPECT_EQ(m_Social.GetShareTime(), 2);
    EXPECT_EQ(texts, 2);
    RunFor(4.9);
    EXPECT_EQ(images, 0);
    RunFor(0.2);
    EXPECT_EQ(images, 1);
}

TEST_F(SocialTest, RandomTextsPreferThePlayersLanguage) {
    // A has a general text and two English ones, so "any" must not be drawn. B's count is no
    // number, C promises a text that has no row, and D is absent.
    ReplaceTableFile("social_adapter",
                     TableText("Id|Param1|Param2", {"A_Count|1|", "A_0|any|", "Aen_Count|2|", "Aen_0|one|",
                                                    "Aen_1|two|", "B_Count|x|", "B_0|plain|", "C_Count|1|"}));
    LoadStartUpTables();
    std::set<std::string> drawn;
    // If both texts are equally likely, 50 draws miss one of them about once in 2^49 runs.
    for (int draw = 0; draw < 50; ++draw) drawn.insert(m_Social.GetRandomLanguageConfig("A").value());
    EXPECT_THAT(drawn, ElementsAre("one", "two"));
    // B_0 is found despite the bad count, and logs no error: the list below names C and D alone.
    EXPECT_EQ(m_Social.GetRandomLanguageConfig("B"), "plain");
    EXPECT_FALSE(m_Social.GetRandomLanguageConfig("C"));
    EXPECT_FALSE(m_Social.GetRandomLanguageConfig("D"));
    EXPECT_THAT(m_Log.errors(),
                ElementsAre("Invalid Count Config For RandomLanguageConfig:C", "Not Find RandomLanguageConfig:D"));
}

// Keeps the sign-in callback instead of answering it, so the test decides when the player is
// signed in.
struct FakeGameServices final : Platform::GameServices {
    bool hasLocalPlayer() const override { return true; }
    bool isAuthenticated() const override { return signedIn; }
    void Authenticate(Result onResult) override { answerSignIn = onResult; }
    void ShowLeaderboardUI() override {}
    void ShowAchievementsUI() override {}
    void ReportScore(std::string_view leaderboard, std::int64_t score, Result) override {
        scores.push_back(fmt::format("{} {}", leaderboard, score));
    }
    void ReportProgress(std::string_view, double, Result) override {}

    bool signedIn = false;
    Result answerSignIn;
    std::vector<std::string> scores;
};

TEST_F(SocialTest, ScoresGoToTheTablesLeaderboardOnceSignedIn) {
    ReplaceTableFile("social_adapter", TableText("Id|Param1|Param2", {"Cuts|board.cuts|", "Blank||"}));
    LoadStartUpTables();
    auto& services = Platform::GameServices::Install<FakeGameServices>();
    IOSSocialAdapter adapter;
    ASSERT_TRUE(adapter.InitWithConfig(*SDKConfig::S(), nullptr));
    // Reported before sign-in: this score of 1 must not reach the services, neither now nor later.
    adapter.ReportScore("Cuts", 1);
    services.signedIn = true;
    // The flag is set before the answer, so that code run by the callback already finds the player
    // signed in. Authenticate must have been called by now, since it alone fills answerSignIn.
    services.answerSignIn(true);
    m_Log.Clear();
    // The first three keys log one line apiece and report nothing; "Cuts" is sent under its table
    // name and logs nothing.
    for (const char* key : {"", "Missing", "Blank", "Cuts"}) adapter.ReportScore(key, 2);
    EXPECT_THAT(services.scores, ElementsAre("board.cuts 2"));
    EXPECT_THAT(m_Log.lines(), ElementsAre("Invalid Leaderboard.", "Not Find Leaderboard Data:Missing",
                                           "Invalid GameCenter leaderboard Config"));
}

}  // namespace
}  // namespace Zeb::Testing
