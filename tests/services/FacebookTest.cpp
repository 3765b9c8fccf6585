/*
 * Takes the Facebook adapter, its panels and its picture cache through login, scores, friends and
 * logout. The desktop SDK answers from a profile file in the data folder, so a test writes that
 * file first and then logs in; what the SDK saves there is also how a later run is checked. Where
 * the timing of answers matters, a test installs an SDK that holds Graph requests back. Login and
 * post events are collected in order, which shows attempts that failed as well as those that
 * worked.
 */
#include "core/events/EventSystem.h"
#include "core/text/Format.h"
#include "engine/render/Images.h"
#include "engine/render/Texture.h"
#include "engine/system/Device.h"
#include "engine/system/Files.h"
#include "engine/widgets/controls/ScrollView.h"
#include "engine/widgets/graphics/Image.h"
#include "engine/widgets/text/Text.h"
#include "platform/FacebookSdk.h"
#include "resources/loading/ResMgr.h"
#include "services/ServiceFixture.h"
#include "services/social/facebook/FBPhotoRes.h"
#include "services/social/facebook/FBRankPanel.h"
#include "services/social/facebook/FacebookPanels.h"
#include "services/social/facebook/FacebookSocialAdapter.h"
#include "support/Panels.h"
#include "support/Touch.h"
#include "ui/lists/USimpleListView.h"
#include "ui/registry/UIDataTable.h"

namespace Zeb::Testing {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A friend's line of the profile.
std::string Friend(int id, std::string_view first, int score) {
    // Doubled braces print as single ones, so Friend(1002, "Bo", 380) gives {"id": "1002",
    // "first_name": "Bo", "last_name": "Kim", "score": 380}.
    return Format(R"({{"id": "{0}", "first_name": "{1}", "last_name": "Kim", "score": {2}}})", id, first, score);
}

/// The desktop's SDK, but a Graph request waits until the test answers it.
class HoldingFacebookSdk final : public Platform::FacebookSdk {
public:
    bool isInitialized() const override { return m_Sdk->isInitialized(); }
    void Init(std::function<void()> onComplete) override { m_Sdk->Init(std::move(onComplete)); }
    // App events end here; the tests with this SDK look only at its requests.
    void ActivateApp() override {}
    void LogAppEvent(std::string_view, float, const EventParams&) override {}
    bool isLoggedIn() const override { return m_Sdk->isLoggedIn(); }
    std::optional<Platform::FacebookAccessToken> currentAccessToken() const override {
        return m_Sdk->currentAccessToken();
    }
    void LogInWithReadPermissions(const std::vector<std::string>& asked, Reply<Platform::FacebookAnswer> end) override {
        m_Sdk->LogInWithReadPermissions(asked, std::move(end));
    }
    void LogInWithPublishPermissions(const std::vector<std::string>& asked,
                                     Reply<Platform::FacebookAnswer> end) override {
        m_Sdk->LogInWithPublishPermissions(asked, std::move(end));
    }
    void LogOut() override { m_Sdk->LogOut(); }
    void GraphGet(std::string_view path, Reply<Platform::GraphAnswer> end) override {
        // Keeps its own copy of the path, since the view passed in need not outlive the call. The
        // real request is made only when the test answers, so it meets the login and the profile
        // of that moment, not those of the time of asking.
        held.emplace_back(path, [this, path = std::string(path), end = std::move(end)] { m_Sdk->GraphGet(path, end); });
    }
    void GraphPost(std::string_view path, const std::map<std::string, std::string>& form,
                   Reply<Platform::GraphAnswer> end) override {
        m_Sdk->GraphPost(path, form, std::move(end));
    }
    void GraphGetPicture(std::string_view path, Reply<Platform::GraphPicture> end) override {
        m_Sdk->GraphGetPicture(path, std::move(end));
    }
    void Share(const LinkShare& share, Reply<Platform::FacebookAnswer> end) override { m_Sdk->Share(share, end); }
    void Share(const FeedShare& share, Reply<Platform::FacebookAnswer> end) override { m_Sdk->Share(share, end); }
    void Request(const AppRequest& request, Reply<Platform::FacebookAnswer> end) override {
        m_Sdk->Request(request, std::move(end));
    }

    /// The paths asked for, and how to answer each.
    std::vector<std::pair<std::string, std::function<void()>>> held;

private:
    // A separate SDK of its own, which has not been started; a test has to call Init after
    // installing this class.
    std::unique_ptr<FacebookSdk> m_Sdk = CreateNative();
};

class FacebookTest : public ServiceFixture {
protected:
    // The services and panels have to be running before the adapter starts. The listeners come
    // last, so they record only what the tests cause.
    FacebookTest() {
        LaunchAndSettle();
        StartPanels();
        facebook.Init();
        UIDataTable::SetABMode(true);
        // Only the first entry spells out the pair; the bare braces after it take its type.
        for (const auto& [id, name] : {std::pair{SDKUI::FBLoginPanel, "FBLoginPanel"},
                                       {SDKUI::FBLogoutPanel, "FBLogoutPanel"},
                                       {SDKUI::FBPlayerInfoPanel, "FBPlayerInfoPanel"},
                                       {SDKUI::FBRankPanel, "FBRankPanel"},
                                       {SDKUI::FBTestPanel, "FBTestPanel"}}) {
            UIDataTable::AddPanelData(id, std::nullopt, name);
        }
        EventSystem::S()->Register(SDKEventID::OnFBLoginEvent,
                                   [this](int, const EventArgs& args) { m_Logins.push_back(args.Get<bool>(0)); });
        EventSystem::S()->Register(SDKEventID::OnFBPostScoreEvent,
                                   [this](int, const EventArgs& args) { m_Posts.push_back(args.Get<bool>(0)); });
    }

    static std::filesystem::path Folder() { return Device::DataFolder() / "facebook"; }

    /// Ada, with a picture, and her friends.
    static void WriteProfile(std::string_view permissions, const std::vector<std::string>& friends) {
        // The friends are joined as raw JSON with a comma before each but the first, so an empty
        // list gives a valid "friends": []. The permissions are pasted in the same way and must
        // bring their own quotes.
        std::string list;
        for (const std::string& person : friends) list += (list.empty() ? "" : ",") + person;
        ASSERT_TRUE(Files::WriteSafely(
            Folder() / "profile.json",
            Format(R"({{"id": "1001", "first_name": "Ada", "last_name": "Lane", "score": 300, "picture": "ada.png",
                        "permissions": [{0}], "friends": [{1}]}})",
                   permissions, list)));
        // The picture is 8 pixels wide, which is how the tests recognise it after it has been
        // loaded, cached or converted.
        ImageData picture{.width = 8, .height = 8, .pixels = Bytes(8 * 8 * ImageData::CHANNELS, 200)};
        ASSERT_TRUE(Files::WriteSafely(Folder() / "ada.png", AsText(Images::EncodePng(picture))));
    }

    /// The SDK as the next start of the game finds it.
    static std::unique_ptr<Platform::FacebookSdk> NextRunsSdk() {
        // A new SDK shares no memory with the installed one, so it knows only what was saved.
        auto sdk = Platform::FacebookSdk::CreateNative();
        sdk->Init({});
        return sdk;
    }

    static std::string TextOf(const Component& holder, std::string_view field) {
        return FieldObject(holder, field).GetComponent<Text>()->text();
    }

    FacebookSocialAdapter& facebook = *FacebookSocialAdapter::S();
    std::vector<bool> m_Logins;
    std::vector<bool> m_Posts;
};

// The same panel serves both outcomes: a failure shows the retry button and hides OK, and a login
// that then works lets OK close the panel together with its mask.
TEST_F(FacebookTest, WithoutAProfileTheLoginFailsAndThePanelOffersARetryThatCanSucceed) {
    EXPECT_EQ(facebook.socialState(), SocialState::Init);
    FBHelper::S()->Login();
    RunFrames(3);
    const AbstractPanel& panel = *UIMgr::S()->FindPanel(SDKUI::FBLoginPanel);
    EXPECT_TRUE(UIMgr::S()->FindPanel(EngineUI::MaskPanel));
    EXPECT_TRUE(IsReachable(FieldObject(panel, "m_RetryButton")));
    EXPECT_FALSE(FieldObject(panel, "m_OKButton").activeSelf());
    EXPECT_TRUE(m_Log.Has("No Facebook profile in"));
    EXPECT_TRUE(m_Log.Has("#Facebook Not Logged In"));

    // The profile appears only after the first failure, so the retry must read the folder again
    // and not repeat an earlier answer.
    WriteProfile(R"("public_profile")", {});
    Tap(FieldObject(panel, "m_RetryButton"));
    EXPECT_THAT(m_Logins, ElementsAre(false, true));
    EXPECT_EQ(facebook.socialState(), SocialState::Logined);
    // The user name joins both names without a space, whereas the leaderboard shows "Ada Lane".
    EXPECT_EQ(facebook.selfUserInfo()->userName, "AdaLane");
    Tap(FieldObject(panel, "m_OKButton"));
    RunFrames(2);
    EXPECT_FALSE(UIMgr::S()->FindPanel(SDKUI::FBLoginPanel));
    EXPECT_FALSE(UIMgr::S()->FindPanel(EngineUI::MaskPanel));
}

TEST_F(FacebookTest, TheLeaderboardRanksEveryoneWithAScoreAndCrownsTheFirstThree) {
    // The friends are not in the order of their scores, so the ranking has to come from sorting.
    WriteProfile(R"("public_profile")", {Friend(1002, "Bo", 380), Friend(1003, "Cy", 120), Friend(1004, "Di", 500),
                                         R"({"id": "1005", "first_name": "Ed"})", Friend(1006, "Fay", 90)});
    facebook.PromptForLogin();
    const AbstractPanel& panel = OpenAndSettle(SDKUI::FBRankPanel);
    EXPECT_TRUE(IsReachable(FieldObject(panel, "m_LoginButton")));

    const auto& list = *FieldObject(panel, "m_ListView").GetComponent<USimpleListView>();
    std::vector<std::string> rows;
    std::vector<Color> colours;
    for (int index = 0; index < 5; ++index) {
        const SceneObject& row = list.GetCellRootByIndex(index)->object();
        const auto& cell = *row.GetComponent<FBRankCell>();
        const bool crowned = FieldObject(cell, "m_RankIcon").activeSelf();
        // Exactly one of the two may be visible: the crown for the first three rows, the number
        // from the fourth on.
        EXPECT_NE(crowned, FieldObject(cell, "m_RankNum").activeSelf());
        rows.push_back(Format("{0} {1} {2}", crowned ? "crown" : TextOf(cell, "m_RankNum"), TextOf(cell, "m_NameLabel"),
                              TextOf(cell, "m_MaxScore")));
        colours.push_back(row.GetComponent<Image>()->color());
    }
    // Ed has no score.
    EXPECT_THAT(rows, ElementsAre("crown Di Kim 500", "crown Bo Kim 380", "crown Ada Lane 300", "No.4 Cy Kim 120",
                                  "No.5 Fay Kim 90"));
    EXPECT_EQ(colours[0], *Color::Parse("#FFFAF0"));
    EXPECT_EQ(colours[1], *Color::Parse("#FBE3B5"));
    // The background goes by the row's position: even indices have the first colour, odd ones the
    // second.
    EXPECT_THAT(colours, ElementsAre(colours[0], colours[1], colours[0], colours[1], colours[0]));
    // Ranks count from 1: Di 500, Bo 380, then Ada with 300.
    EXPECT_EQ(facebook.selfUserInfo()->rank, 3);
    // The nearest score above 300 is wanted, which is Bo's 380 and not Di's 500.
    EXPECT_EQ(facebook.fbUserInfoMgr().GetNextUserInfoBeyondScore(300)->userID, "1002");
}

TEST_F(FacebookTest, AScoreIsPostedOnlyWithLeaveToPostAndNeverBelowTheBest) {
    WriteProfile(R"("public_profile", "publish_actions")", {Friend(1002, "Bo", 380)});
    facebook.PromptForLogin();
    facebook.RefreshSelfScore();
    // The profile allows publishing, but only the ordinary login has been made, so the post is
    // refused and answered with false.
    facebook.PostScore(400);
    EXPECT_THAT(m_Posts, ElementsAre(false));

    facebook.PromptForPublishLogin();
    EXPECT_EQ(facebook.socialState(), SocialState::PublishPermission);
    // 250 is below Ada's 300 and is dropped without an event; that is why m_Posts gains only the
    // true of 420.
    facebook.PostScore(250);
    facebook.PostScore(420);
    EXPECT_THAT(m_Posts, ElementsAre(false, true));
    // WriteProfile puts a space after the colon. The form without one shows that the SDK wrote the
    // file anew with the posted score.
    EXPECT_THAT(*Files::Read(Folder() / "profile.json"), testing::HasSubstr(R"("score":420)"));

    // A return from a pause starts the SDK again, which knows of the login but not of the leave to post.
    EventSystem::S()->Send(EngineEventID::OnApplicationPauseChange, false);
    EXPECT_EQ(facebook.socialState(), SocialState::Logined);
}

TEST_F(FacebookTest, APictureIsFetchedOnceAndThenComesFromItsJpgFile) {
    // Both a bare ID and a photo address lead to the same Graph path; the size is added only when
    // the address carries one.
    EXPECT_EQ(FBPhotoRes::URL2FBGetParam("1001"), "/1001/picture");
    EXPECT_EQ(FBPhotoRes::URL2FBGetParam(FBPhotoRes::CreatePhotoURL("1001", 100, 100)),
              "/1001/picture?width=100&height=100");

    WriteProfile(R"("public_profile")", {});
    facebook.PromptForLogin();
    // Forgets the people loaded by the login but leaves the login itself, so the panel has to
    // fetch the player again.
    facebook.fbUserInfoMgr().ClearAllData();
    const AbstractPanel& panel = OpenAndSettle(SDKUI::FBPlayerInfoPanel);
    // Opened before the profile was known, it asked for it and drew the answer.
    EXPECT_EQ(TextOf(panel, "m_NameLabel"), "AdaLane");
    ASSERT_TRUE(RunUntil([&] { return FieldObject(panel, "m_HighQualityIcon").GetComponent<RawImage>()->enabled(); }));

    // The resource name includes the size, so the 200 by 200 picture is a different resource from
    // the 100 by 100 one.
    IRes* photo = ResMgr::S()->GetRes("FBPhoto:" + FBPhotoRes::CreatePhotoURL("1001", 200, 200));
    ASSERT_TRUE(photo);
    const std::string cache = dynamic_cast<FBPhotoRes&>(*photo).cacheFilePath();
    const auto jpg = Files::Read(cache);
    ASSERT_TRUE(jpg);
    // FF D8 are the first two bytes of any JPG. The source was a PNG, so the picture was encoded
    // again for the cache.
    EXPECT_EQ(jpg->substr(0, 2), "\xFF\xD8");
    EXPECT_EQ(Images::Decode(AsBytes(*jpg))->width, 8);
    // In a folder of their own, and nothing in the data folder has a backslash in its name.
    EXPECT_EQ(std::filesystem::path(cache).parent_path(), Device::DataFolder() / "Photos");
    for (const auto& entry : std::filesystem::directory_iterator(Device::DataFolder())) {
        EXPECT_EQ(entry.path().filename().string().find('\\'), std::string::npos) << entry.path();
    }

    // Without the network's picture, the panel opened anew still shows the cached one.
    UIMgr::S()->ClosePanelAsUIID(SDKUI::FBPlayerInfoPanel);
    // Lets the closing finish, so that the next opening builds the panel anew.
    RunFrames(3);
    // With the source gone, a request to the SDK could no longer deliver the picture.
    std::filesystem::remove(Folder() / "ada.png");
    const AbstractPanel& again = OpenAndSettle(SDKUI::FBPlayerInfoPanel);
    EXPECT_TRUE(RunUntil([&] { return FieldObject(again, "m_HighQualityIcon").GetComponent<RawImage>()->enabled(); }));
}

TEST_F(FacebookTest, LoggingOutForgetsThePeopleButTheListKeepsItsRowsUntilRebuilt) {
    WriteProfile(R"("public_profile", "publish_actions")", {Friend(1002, "Bo", 380)});
    facebook.PromptForLogin();
    // After an ordinary login no logout panel appears; after the login with leave to post, further
    // down, it does.
    FBHelper::S()->Logout();
    RunFrames(2);
    EXPECT_FALSE(UIMgr::S()->FindPanel(SDKUI::FBLogoutPanel));

    facebook.PromptForPublishLogin();
    facebook.RefreshRankScore(30);
    facebook.RefreshFriends();
    FBHelper::S()->Logout();
    const AbstractPanel& panel = OpenAndSettle(SDKUI::FBLogoutPanel);
    Tap(FieldObject(panel, "m_OKButton"));
    EXPECT_EQ(facebook.socialState(), SocialState::Init);
    EXPECT_EQ(facebook.selfUserInfo(), nullptr);
    EXPECT_THAT(facebook.allUserInfoList(), IsEmpty());
    // Ada and Bo stay in the leaderboard's list although the list of all users is empty. Code that
    // reads this list after a logout still finds the old entries.
    EXPECT_EQ(facebook.allGamerUserInfoList().size(), 2);
    EXPECT_FALSE(facebook.isRankDataNeedRefresh());
    // The logout must be saved as well, or the next run would start logged in.
    EXPECT_FALSE(NextRunsSdk()->isLoggedIn());
}

TEST_F(FacebookTest, ALoginLastsIntoTheNextRun) {
    WriteProfile(R"("public_profile")", {});
    facebook.PromptForLogin();
    const auto sdk = NextRunsSdk();
    EXPECT_TRUE(sdk->isLoggedIn());
    EXPECT_EQ(sdk->currentAccessToken()->userId, "1001");
    // The token also brings back its permissions, so a later run can tell what the player had
    // agreed to.
    EXPECT_THAT(sdk->currentAccessToken()->permissions, ElementsAre("public_profile"));
}

TEST_F(FacebookTest, TheTestPanelSharesNothingButShowsThePlayersPicture) {
    WriteProfile(R"("public_profile")", {});
    facebook.PromptForLogin();
    auto& panel = dynamic_cast<FBTestPanel&>(OpenAndSettle(SDKUI::FBTestPanel));
    Tap(FieldObject(panel, "m_OpenSharePanelButton"));
    EXPECT_TRUE(m_Log.Has("This is the share Button Click"));

    // Calls the handler directly, since the login took place before the panel was opened.
    panel.OnLogin(true);
    const RawImage& icon = *panel.object().Find("Frame/Content/UserIcon")->GetComponent<RawImage>();
    EXPECT_TRUE(RunUntil([&] { return icon.enabled(); }));
    EXPECT_EQ(icon.texture()->width(), 8);
}

TEST_F(FacebookTest, ARequestOfAKindIsDroppedWhileOneIsUnderWay) {
    WriteProfile(R"("public_profile")", {Friend(1002, "Bo", 380)});
    auto& sdk = Platform::FacebookSdk::Install<HoldingFacebookSdk>();
    // The adapter was started with the SDK that this one replaces, so the new one needs its own
    // start before the login.
    sdk.Init({});
    facebook.PromptForLogin();
    facebook.RefreshRankScore(30);
    facebook.RefreshRankScore(30);
    facebook.RefreshFriends();
    // The login asks for the first request and the leaderboard for the second; its repetition is
    // dropped, and the friends make the third. The limit applies to each kind, so different kinds
    // may wait side by side.
    ASSERT_THAT(sdk.held, testing::SizeIs(3));
    EXPECT_EQ(sdk.held[1].first, "/app/scores?fields=score,user.limit(30)");
    EXPECT_EQ(sdk.held[2].first, "/me/friends?fields=first_name,last_name");

    sdk.held[1].second();
    // The answer has ended the leaderboard request, so the same call now gets through and becomes
    // the fourth.
    facebook.RefreshRankScore(30);
    EXPECT_THAT(sdk.held, testing::SizeIs(4));
    EXPECT_EQ(facebook.allGamerUserInfoList().size(), 2);
}

TEST_F(FacebookTest, LeaderboardRowsSurviveARebuildOfTheListThatThePanelDoesNotHear) {
    std::vector<std::string> friends;
    // Twelve friends, with the score equal to the ID less 1000: F1013 has 13 and F1002 only 2.
    // With Ada's 300 at the top, F1002 is last of 13, at index 12.
    for (int id = 1002; id <= 1013; ++id) friends.push_back(Friend(id, Format("F{0}", id), id - 1000));
    WriteProfile(R"("public_profile")", friends);
    auto& sdk = Platform::FacebookSdk::Install<HoldingFacebookSdk>();
    sdk.Init({});
    const auto answer = [&sdk](std::string_view path) {
        const auto held = std::ranges::find(sdk.held, path, [](const auto& request) { return request.first; });
        ASSERT_NE(held, sdk.held.end()) << path;
        // Copied before the entry is erased, which would destroy the function. The reply may also
        // make new requests that grow the vector, so it must not run from inside it.
        const auto reply = held->second;
        sdk.held.erase(held);
        reply();
    };
    const auto rankRequest = "/app/scores?fields=score,user.limit(30)";
    facebook.PromptForLogin();
    const AbstractPanel& panel = OpenAndSettle(SDKUI::FBRankPanel);
    // Opening the panel has asked for the leaderboard; nothing is listed until this answer
    // arrives.
    answer(rankRequest);
    auto& list = *FieldObject(panel, "m_ListView").GetComponent<USimpleListView>();
    ASSERT_EQ(list.GetDataCount(), 13);

    // The player's own score comes back after a logout and a new login, and rebuilds the list without the others.
    facebook.RefreshSelfScore();
    facebook.LogOutSocialPlatform();
    facebook.PromptForLogin();
    // The request was made before the logout but is answered under the new login.
    answer("/me/scores");
    // Only the player is left in the adapter's list, while the panel has not been told and still
    // counts 13 rows.
    ASSERT_EQ(facebook.allGamerUserInfoList().size(), 1);

    // Scrolled to its end, the panel draws rows that it had not drawn yet, from the entries it showed before.
    FieldObject(panel, "m_ListView").GetComponent<ScrollView>()->SetVerticalNormalizedPosition(0);
    RunFrames(2);
    const RectTransform* last = list.GetCellRootByIndex(12);
    ASSERT_TRUE(last);
    // Row 12 is drawn for the first time here, when the adapter's list has a single entry. The
    // panel must therefore keep the entries it was given alive and not look them up again by
    // index.
    EXPECT_EQ(TextOf(*last->GetComponent<FBRankCell>(), "m_NameLabel"), "F1002 Kim");

    // The leaderboard has been requested again since the first answer, without a call from this
    // test; the helper fails if no such request is waiting.
    answer(rankRequest);
    EXPECT_EQ(list.GetDataCount(), 13);
}

TEST_F(FacebookTest, NothingIsSharedFromTheDesktop) {
    std::vector<bool> answers;
    facebook.ShareLink("https://example.com", "T", "D", "", [&](bool sent) { answers.push_back(sent); });
    facebook.RequestFriends("Come and play", [&](bool sent) { answers.push_back(sent); });
    // Both calls answer false before they return, with no frame in between, so a caller is never
    // left waiting on the desktop.
    EXPECT_THAT(answers, ElementsAre(false, false));
    EXPECT_TRUE(m_Log.Has("Share Context 2 FB Error:"));
    EXPECT_TRUE(m_Log.Has("RequestFriends2 FB Error:"));
}

}  // namespace
}  // namespace Zeb::Testing
