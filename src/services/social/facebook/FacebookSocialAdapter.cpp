/*
 * Turns game requests into Facebook SDK calls, and their answers into cached user data and events.
 * A data refresh first checks the login state, then marks its FBCommand as running where it has
 * one; the answer frees the command, updates m_Mgr and sends its event last, so handlers see the
 * new data. Shares and app requests report through the caller's callback instead. m_SocialState is
 * set by SDK start, login and logout, and gates the data requests. Init must run first, since it
 * starts the SDK.
 */
#include "services/social/facebook/FacebookSocialAdapter.h"

#include <ranges>

#include "core/events/EventSystem.h"
#include "core/helpers/TextUtil.h"
#include "core/log/Log.h"
#include "core/text/Format.h"
#include "engine/render/Texture.h"
#include "engine/system/Json.h"
#include "platform/FacebookSdk.h"
#include "resources/loading/ResFactory.h"
#include "services/social/facebook/FBPhotoRes.h"
#include "ui/panels/UIMgr.h"

namespace Zeb {
namespace {

using Engine::Json;
using Platform::FacebookSdk;
using Platform::GraphAnswer;

FacebookSdk& Sdk() {
    return FacebookSdk::Current();
}

std::string TextOf(const Json& object, std::string_view name) {
    const Json* value = object.Find(name);
    return value && value->isString() ? value->AsString() : std::string();
}

/// The answer's "data" list; none when the answer is no JSON object or has no such list.
const Json::Array* DataOf(const Json& answer) {
    const Json* data = answer.Find("data");
    return data && data->isArray() ? &data->AsArray() : nullptr;
}

// Bad JSON becomes a null value instead of an exception, so nothing is thrown into the SDK's
// callback; DataOf then finds no list in it.
Json ParseOrNull(const std::string& text) {
    try {
        return Json::Parse(text);
    } catch (const Engine::JsonError& error) {
        Log::e("Facebook answered with no JSON: {0}", error.what());
        return {};
    }
}

// Takes the score as a number or as text: 120 and "120" both give 120. A missing or unreadable
// score gives 0, not the -1 that means unknown, so RebuildGamerList still lists the player.
int ScoreOf(const Json& entry) {
    const Json* score = entry.Find("score");
    if (!score) return 0;
    if (score->isNumber()) return static_cast<int>(score->AsInt());
    return score->isString() ? TextUtil::TryParse<int>(score->AsString()).value_or(0) : 0;
}

}  // namespace

bool FBCommand::isExecuteAble() const {
    return Sdk().isInitialized() && m_State == ExecuteState::Idle;
}

void FacebookSocialAdapter::Init() {
    StartSdk();
    EventSystem::S()->Register(EngineEventID::OnApplicationPauseChange,
                               Bind(this, &FacebookSocialAdapter::OnPauseChange));
    ResFactory::RegisterResCreate(FBPhotoRes::PREFIX_KEY, &FBPhotoRes::Allocate);
}

// With the SDK already up, as on a return from a pause, goes straight to completion so that
// ActivateApp runs again.
void FacebookSocialAdapter::StartSdk() {
    if (Sdk().isInitialized()) return OnSdkInitComplete();
    Log::i("Init[Facebook Socail adapter]");
    Sdk().Init([this] { OnSdkInitComplete(); });
}

void FacebookSocialAdapter::OnSdkInitComplete() {
    if (Sdk().isInitialized()) {
        m_SocialState = SocialState::Init;
        Sdk().ActivateApp();
    } else {
        m_SocialState = SocialState::Error;
        Log::e("FaceBook SDK Init Failed");
    }
    // Comes after the state is set to Init, so a session the SDK already holds raises it to
    // Logined; no login event is sent.
    if (Sdk().isLoggedIn()) m_SocialState = SocialState::Logined;
}

void FacebookSocialAdapter::OnPauseChange(int /*key*/, const EventArgs& args) {
    if (!args.Get<bool>(0)) StartSdk();
}

// Reads the permissions in the token itself; isPublishLoggedIn looks at m_SocialState alone, so
// the two can differ.
bool FacebookSocialAdapter::havePublishActions() const {
    const auto token = Sdk().currentAccessToken();
    return Sdk().isLoggedIn() && token &&
           std::ranges::find(token->permissions, "publish_actions") != token->permissions.end();
}

std::string FacebookSocialAdapter::selfUserID() const {
    const auto token = Sdk().currentAccessToken();
    return token ? token->userId : std::string();
}

void FacebookSocialAdapter::PromptForLogin() {
    if (!isLoggedIn()) LogIn(false);
}

void FacebookSocialAdapter::PromptForPublishLogin() {
    if (m_SocialState < SocialState::PublishPermission) LogIn(true);
}

void FacebookSocialAdapter::LogIn(bool publish) {
    if (!m_LoginCommand.isExecuteAble()) return;
    // Marked before the SDK is called: if the answer came within the call, marking afterwards
    // would leave the command running for good and block later logins.
    m_LoginCommand.OnExecuteBegin();
    auto onEnd = [this, publish](const Platform::FacebookAnswer& answer) {
        // Freed before the events go out, so a handler may start the next login at once.
        m_LoginCommand.OnExecuteFinish();
        if (Sdk().isLoggedIn()) {
            // Set before RefreshPlayerInfo, which returns without a request unless isLoggedIn()
            // holds.
            m_SocialState = publish ? SocialState::PublishPermission : SocialState::Logined;
            RefreshPlayerInfo(selfUserID());
            EventSystem::S()->Send(SDKEventID::OnFBLoginEvent, true);
            return;
        }
        if (!answer.error.empty()) Log::e("{0}", answer.error);
        Log::e(publish ? "#Facebook Not Logged In with public permission." : "#Facebook Not Logged In");
        EventSystem::S()->Send(SDKEventID::OnFBLoginEvent, false);
    };
    if (publish) {
        Sdk().LogInWithPublishPermissions(publishPermissions, onEnd);
    } else {
        Sdk().LogInWithReadPermissions(readPermissions, onEnd);
    }
}

// Has no FBCommand, unlike the other refreshes, so requests for several users can run together.
// The event carries the id to tell them apart.
void FacebookSocialAdapter::RefreshPlayerInfo(const std::string& userID) {
    if (!isLoggedIn()) return;
    Sdk().GraphGet(Format("/{0}?fields=first_name,last_name", userID), [this, userID](const GraphAnswer& answer) {
        const bool success = answer.error.empty();
        if (success) {
            const Json profile = ParseOrNull(answer.rawResult);
            m_Mgr.GetUserBase(userID, true)->userName = TextOf(profile, "first_name") + TextOf(profile, "last_name");
        }
        EventSystem::S()->Send(SDKEventID::OnFBRefreshPlayerInfoEvent, userID, success);
    });
}

void FacebookSocialAdapter::RefreshFriends() {
    if (!isLoggedIn() || m_RefreshFriendsCommand.state() != FBCommand::ExecuteState::Idle) return;
    m_RefreshFriendsCommand.OnExecuteBegin();
    Sdk().GraphGet("/me/friends?fields=first_name,last_name", [this](const GraphAnswer& answer) {
        m_RefreshFriendsCommand.OnExecuteFinish();
        const bool success = answer.error.empty();
        if (success) {
            // Recorded only on an answer without error, so a failed request does not count as a
            // refresh.
            m_FriendsDataTimeRecorder.RecordRefreshTime();
            const Json parsed = ParseOrNull(answer.rawResult);
            if (const Json::Array* friends = DataOf(parsed)) {
                for (const Json& person : *friends | std::views::reverse) {
                    const std::string id = TextOf(person, "id");
                    if (id.empty()) continue;
                    m_Mgr.GetUserBase(id, true)->userName = TextOf(person, "first_name") + TextOf(person, "last_name");
                }
            }
        }
        EventSystem::S()->Send(SDKEventID::OnFBRefreshFriendEvent, success);
    });
}

void FacebookSocialAdapter::RefreshRankScore(int limit) {
    if (!isLoggedIn() || m_RefreshRankScoreCommand.state() != FBCommand::ExecuteState::Idle) return;
    m_RefreshRankScoreCommand.OnExecuteBegin();
    Sdk().GraphGet(Format("/app/scores?fields=score,user.limit({0})", limit), [this](const GraphAnswer& answer) {
        m_RefreshRankScoreCommand.OnExecuteFinish();
        OnScoresAnswer(SDKEventID::OnFBRefreshRankScoreEvent, answer.error, answer.rawResult);
    });
}

void FacebookSocialAdapter::RefreshSelfScore() {
    if (!isLoggedIn() || m_RefreshSelfScoreCommand.state() != FBCommand::ExecuteState::Idle) return;
    m_RefreshSelfScoreCommand.OnExecuteBegin();
    Sdk().GraphGet("/me/scores", [this](const GraphAnswer& answer) {
        m_RefreshSelfScoreCommand.OnExecuteFinish();
        OnScoresAnswer(SDKEventID::OnFBRefreshSelfScoreEvent, answer.error, answer.rawResult);
    });
}

// Shared end of both score requests. An error leaves parsed null, so scores is null and the cache
// stays as it was, but the event still goes out.
void FacebookSocialAdapter::OnScoresAnswer(SDKEventID event, const std::string& error, const std::string& rawResult) {
    const bool success = error.empty();
    // Must stay a named local: scores points into it during the loop.
    const Json parsed = success ? ParseOrNull(rawResult) : Json();
    const Json::Array* scores = DataOf(parsed);
    if (scores) {
        m_RankDataTimeRecorder.RecordRefreshTime();
        // Read backwards because RebuildGamerList also walks its list backwards: new people
        // answered as A, B, C are stored C, B, A and come out as A, B, C again, which decides the
        // order among equal scores.
        for (const Json& entry : *scores | std::views::reverse) {
            const Json* user = entry.Find("user");
            const std::string id = user ? TextOf(*user, "id") : std::string();
            if (id.empty()) continue;
            FacebookUserInfo& info = *m_Mgr.GetUserBase(id, true);
            info.gameSocre = ScoreOf(entry);
            info.userName = TextOf(*user, "name");
        }
        // Runs after the loop, so ranks are counted once over all the new scores, and before the
        // event announces them.
        m_Mgr.RebuildGamerList();
    }
    EventSystem::S()->Send(event, success);
}

void FacebookSocialAdapter::PostScore(int score) {
    if (!isLoggedIn()) return;
    if (FacebookUserInfo* self = selfUserInfo()) {
        // With 500 known, a post of 400 ends here without an event, while 500 or 620 goes on.
        if (score < self->gameSocre) return;
        self->gameSocre = score;
        // Moves the player up in the local list at once, without waiting for Facebook's answer.
        m_Mgr.SortGamerList();
    }
    if (!havePublishActions()) {
        EventSystem::S()->Send(SDKEventID::OnFBPostScoreEvent, false);
        return;
    }
    Sdk().GraphPost("/me/scores", {{"score", std::to_string(score)}}, [](const GraphAnswer& answer) {
        if (!answer.error.empty()) Log::e("The Post Score Error{0}", answer.error);
        EventSystem::S()->Send(SDKEventID::OnFBPostScoreEvent, answer.error.empty());
    });
}

void FacebookSocialAdapter::RetrieveProfilePhoto() {
    if (!isLoggedIn()) return;
    Sdk().GraphGetPicture("/me/picture", [](const Platform::GraphPicture& answer) {
        // An error and a missing picture both send only false. The texture is argument 1 on
        // success alone, so handlers must check argument 0 first.
        if (!answer.error.empty()) {
            Log::e("Retrieve Profile Photo Error{0}", answer.error);
            EventSystem::S()->Send(SDKEventID::OnFBRetrievePhoto, false);
        } else if (!answer.picture) {
            Log::e("Retrieve Profile Photo Null");
            EventSystem::S()->Send(SDKEventID::OnFBRetrievePhoto, false);
        } else {
            EventSystem::S()->Send(SDKEventID::OnFBRetrievePhoto, true,
                                   std::make_shared<Engine::Texture>(*answer.picture));
        }
    });
}

void FacebookSocialAdapter::LogOutSocialPlatform() {
    if (!Sdk().isInitialized() || !isLoggedIn()) return;
    // Lowered before the data goes, so isLoggedIn() is already false for anything that runs during
    // the calls below. The event comes last, when the lookup no longer finds the old player.
    m_SocialState = SocialState::Init;
    Sdk().LogOut();
    m_Mgr.ClearAllData();
    m_RankDataTimeRecorder.Reset();
    m_FriendsDataTimeRecorder.Reset();
    EventSystem::S()->Send(SDKEventID::OnFBLogoutEvent);
}

bool FacebookSocialAdapter::CheckShareable(const Run<bool>& callback) const {
    if (Sdk().isInitialized() || !callback) return true;
    callback(false);
    return false;
}

namespace {

/// Logs a failed share or request under its own heading, and tells the caller whether it went through.
auto Reporting(std::string_view heading, Run<bool> callback) {
    // The heading is held as a view until the answer arrives, so it must be a literal or other
    // text that lives that long.
    return [heading, callback = std::move(callback)](const Platform::FacebookAnswer& answer) {
        if (!answer.error.empty()) Log::e("{0}{1}", heading, answer.error);
        if (callback) callback(answer.error.empty());
    };
}

}  // namespace

void FacebookSocialAdapter::ShareLink(std::string contentURL, std::string title, std::string description,
                                      std::string photoURL, Run<bool> callback) {
    // Passed by reference here and moved only afterwards, so a refusal can still be reported
    // through it.
    if (!CheckShareable(callback)) return;
    Sdk().Share(
        FacebookSdk::LinkShare{std::move(contentURL), std::move(title), std::move(description), std::move(photoURL)},
        Reporting("Share Context 2 FB Error:", std::move(callback)));
}

void FacebookSocialAdapter::FeedShare(std::string toId, std::string link, std::string linkName, std::string caption,
                                      std::string description, std::string picture, std::string mediaSource,
                                      Run<bool> callback) {
    if (!CheckShareable(callback)) return;
    Sdk().Share(FacebookSdk::FeedShare{std::move(toId), std::move(link), std::move(linkName), std::move(caption),
                                       std::move(description), std::move(picture), std::move(mediaSource)},
                Reporting("FeedShare Context 2 FB Error:", std::move(callback)));
}

void FacebookSocialAdapter::RequestFriends(std::string message, std::string title, std::string data,
                                           Run<bool> callback) {
    if (!CheckShareable(callback)) return;
    Sdk().Request(FacebookSdk::AppRequest{std::move(message), std::move(title), std::move(data)},
                  Reporting("RequestFriends2 FB Error:", std::move(callback)));
}

void FBHelper::Login() const {
    // The reverse of the test in Logout, so in a given state just one of the two opens its panel.
    if (!FacebookSocialAdapter::S()->isPublishLoggedIn()) UIMgr::S()->OpenTopPanel(SDKUI::FBLoginPanel);
}

void FBHelper::Logout() const {
    if (FacebookSocialAdapter::S()->isPublishLoggedIn()) UIMgr::S()->OpenTopPanel(SDKUI::FBLogoutPanel);
}

}  // namespace Zeb
