#pragma once

#include <string>
#include <vector>

#include "core/Run.h"
#include "core/events/EventArgs.h"
#include "core/events/EventID.h"
#include "core/singleton/TSingleton.h"
#include "engine/system/Names.h"
#include "save/record/DataRefreshTimeRecorder.h"
#include "services/social/facebook/FacebookUserInfo.h"

namespace Zeb {

/// Where the player stands with Facebook. A state above 15 is logged in.
ZEB_ENUM(SocialState, UnInit = 0, Error = 1, Init = 4, Logining = 8, Logined = 16, AskPublishPermissioning = 32,
         PublishPermission = 64);

/// One kind of request, of which one at a time runs: a call while it runs is dropped.
class FBCommand {
public:
    ZEB_ENUM(ExecuteState, Idle, Execute);

    /// The SDK is up and no request of this kind is under way.
    bool isExecuteAble() const;
    void OnExecuteBegin() {
        ++m_ExecuteTime;
        m_State = ExecuteState::Execute;
    }
    void OnExecuteFinish() { m_State = ExecuteState::Idle; }
    ExecuteState state() const { return m_State; }

private:
    int m_ExecuteTime = 0;
    ExecuteState m_State = ExecuteState::Idle;
};

/// The game's side of Facebook: login, the player's profile, friends and leaderboard, scores and sharing. Results go
/// out as SDKEventID events on the global bus.
class FacebookSocialAdapter final : public TSingleton<FacebookSocialAdapter> {
public:
    static inline const std::vector<std::string> readPermissions{"public_profile"};
    static inline const std::vector<std::string> publishPermissions{"publish_actions"};

    /// Starts the SDK, again on each return from a pause, and registers the profile pictures' resource kind.
    void Init();

    SocialState socialState() const { return m_SocialState; }
    bool isLoggedIn() const { return static_cast<int>(m_SocialState) > LOGGED_OUT_STATES; }
    bool isPublishLoggedIn() const { return m_SocialState == SocialState::PublishPermission; }
    bool havePublishActions() const;
    std::string selfUserID() const;
    FacebookUserInfo* selfUserInfo() const { return m_Mgr.GetSelfUserBase(selfUserID()); }
    FacebookUserInfoMgr& fbUserInfoMgr() { return m_Mgr; }
    const std::vector<FacebookUserInfoMgr::User>& allUserInfoList() const { return m_Mgr.allUserInfoList(); }
    const std::vector<FacebookUserInfoMgr::User>& allGamerUserInfoList() const { return m_Mgr.gamerUserInfoList(); }
    bool isRankDataNeedRefresh() const { return isLoggedIn() && m_RankDataTimeRecorder.needRefresh(); }
    bool isFriendsDataNeedRefresh() const { return isLoggedIn() && m_FriendsDataTimeRecorder.needRefresh(); }

    void PromptForLogin();
    void PromptForPublishLogin();
    void RefreshSelfPlayerInfo() { RefreshPlayerInfo(selfUserID()); }
    void RefreshPlayerInfo(const std::string& userID);
    void RefreshFriends();
    void RefreshRankScore(int limit);
    void RefreshSelfScore();
    void PostScore(int score);
    void RetrieveProfilePhoto();
    void LogOutSocialPlatform();

    void ShareLink(std::string contentURL, std::string title, std::string description, std::string photoURL,
                   Run<bool> callback = {});
    void FeedShare(std::string toId, std::string link, std::string linkName, std::string caption,
                   std::string description, std::string picture, std::string mediaSource, Run<bool> callback = {});
    void RequestFriends(std::string message, std::string title, std::string data, Run<bool> callback = {});
    void RequestFriends(std::string message, Run<bool> callback = {}) {
        RequestFriends(std::move(message), {}, {}, std::move(callback));
    }

private:
    static constexpr int LOGGED_OUT_STATES = 15;
    static constexpr float RANK_REFRESH_SECONDS = 300;
    static constexpr float FRIENDS_REFRESH_SECONDS = 1200;

    void StartSdk();
    void OnSdkInitComplete();
    void OnPauseChange(int key, const EventArgs& args);
    void LogIn(bool publish);
    void OnScoresAnswer(SDKEventID event, const std::string& error, const std::string& rawResult);
    /// False, with the callback told, when the SDK is not up to take a share or request.
    bool CheckShareable(const Run<bool>& callback) const;

    SocialState m_SocialState = SocialState::UnInit;
    FacebookUserInfoMgr m_Mgr;
    DataRefreshTimeRecorder m_RankDataTimeRecorder{RANK_REFRESH_SECONDS};
    DataRefreshTimeRecorder m_FriendsDataTimeRecorder{FRIENDS_REFRESH_SECONDS};
    FBCommand m_LoginCommand;
    FBCommand m_RefreshSelfScoreCommand;
    FBCommand m_RefreshRankScoreCommand;
    FBCommand m_RefreshFriendsCommand;
};

/// Opens the login or logout panel.
class FBHelper final : public TSingleton<FBHelper> {
public:
    void Login() const;
    void Logout() const;
};

}  // namespace Zeb
