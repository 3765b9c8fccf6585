/*
 * Drives the Facebook dialogs on top of FacebookSocialAdapter. An opening panel or a button click
 * calls the adapter, and the answer comes back as an SDKEventID event, so the login and profile
 * panels react to events instead of return values. Describe ties field names to the handles that
 * OnUIInit then uses, so those must be filled in by that time. The login, logout and profile
 * panels each open a mask below themselves.
 */
#include "services/social/facebook/FacebookPanels.h"

#include "core/log/Log.h"
#include "services/social/facebook/FBPhotoRes.h"
#include "services/social/facebook/FacebookSocialAdapter.h"

namespace Zeb {
namespace {

/// The mask lies just below the panel, and dims the game behind it.
constexpr int MASK_BELOW = -1;

FacebookSocialAdapter& Facebook() {
    return *FacebookSocialAdapter::S();
}

}  // namespace

void FBLoginPanel::Describe(Fields<FBLoginPanel>& fields) {
    fields.Inherit<AbstractPanel>();
    fields.Add("m_RetryButton", &FBLoginPanel::m_RetryButton);
    fields.Add("m_OKButton", &FBLoginPanel::m_OKButton);
    fields.Add("m_CloseButton", &FBLoginPanel::m_CloseButton);
    fields.Add("m_LoginState", &FBLoginPanel::m_LoginState);
}

void FBLoginPanel::OnUIInit() {
    m_RetryButton->onClick += Bind(this, &FBLoginPanel::TryLogin);
    m_OKButton->onClick += Bind(this, &FBLoginPanel::CloseSelfPanel);
    m_CloseButton->onClick += Bind(this, &FBLoginPanel::CloseSelfPanel);
}

void FBLoginPanel::OnOpen() {
    OpenDependPanel(EngineUI::MaskPanel, MASK_BELOW);
    // The listener goes in before TryLogin, so an answer that comes back at once still reaches
    // OnLogin.
    RegisterEvent(SDKEventID::OnFBLoginEvent, Bind(this, &FBLoginPanel::OnLogin));
    TryLogin();
}

// Hides all three buttons while an answer is awaited, on opening and on a retry click. A player
// who is already logged in causes no request and so no event, which is why OK is shown here
// directly.
void FBLoginPanel::TryLogin() {
    m_RetryButton->object().SetActive(false);
    m_CloseButton->object().SetActive(false);
    m_OKButton->object().SetActive(false);
    if (!Facebook().isLoggedIn()) {
        Facebook().PromptForLogin();
    } else {
        m_OKButton->object().SetActive(true);
    }
}

// Argument 0 is the flag LogIn sends. True leaves just OK; false leaves Close and Retry.
void FBLoginPanel::OnLogin(int /*key*/, const EventArgs& args) {
    const bool success = args.Get<bool>(0);
    m_OKButton->object().SetActive(success);
    m_CloseButton->object().SetActive(!success);
    m_RetryButton->object().SetActive(!success);
}

// Closes the panel even while TryLogin has the buttons hidden.
BackKeyCodeResult FBLoginPanel::OnBackKeyDown() {
    CloseSelfPanel();
    return BackKeyCodeResult::PROCESS_AND_BLOCK;
}

void FBLogoutPanel::Describe(Fields<FBLogoutPanel>& fields) {
    fields.Inherit<AbstractPanel>();
    fields.Add("m_OKButton", &FBLogoutPanel::m_OKButton);
    fields.Add("m_CloseButton", &FBLogoutPanel::m_CloseButton);
}

void FBLogoutPanel::OnUIInit() {
    m_OKButton->onClick += Bind(this, &FBLogoutPanel::OnOKClick);
    m_CloseButton->onClick += Bind(this, &FBLogoutPanel::CloseSelfPanel);
}

void FBLogoutPanel::OnOpen() {
    OpenDependPanel(EngineUI::MaskPanel, MASK_BELOW);
}

void FBLogoutPanel::OnOKClick() {
    if (Facebook().isPublishLoggedIn()) Facebook().LogOutSocialPlatform();
    CloseSelfPanel();
}

void FBPlayerInfoPanel::Describe(Fields<FBPlayerInfoPanel>& fields) {
    fields.Inherit<AbstractPanel>();
    fields.Add("m_HighQualityIcon", &FBPlayerInfoPanel::m_HighQualityIcon);
    fields.Add("m_LowQualityIcon", &FBPlayerInfoPanel::m_LowQualityIcon);
    fields.Add("m_CloseButton", &FBPlayerInfoPanel::m_CloseButton);
    fields.Add("m_NameLabel", &FBPlayerInfoPanel::m_NameLabel);
    fields.Add("m_ScoreLabel", &FBPlayerInfoPanel::m_ScoreLabel);
    fields.Add("m_RankLabel", &FBPlayerInfoPanel::m_RankLabel);
}

void FBPlayerInfoPanel::OnUIInit() {
    m_CloseButton->onClick += Bind(this, &FBPlayerInfoPanel::CloseSelfPanel);
}

void FBPlayerInfoPanel::OnOpen() {
    OpenDependPanel(EngineUI::MaskPanel, MASK_BELOW);
    RegisterEvent(SDKEventID::OnFBRefreshPlayerInfoEvent, Bind(this, &FBPlayerInfoPanel::OnPlayerInfo));
}

// The event carries a user id and a success flag, both ignored: whatever the adapter now holds for
// the player is drawn.
void FBPlayerInfoPanel::OnPlayerInfo() {
    Redraw(false);
}

void FBPlayerInfoPanel::OnPanelOpen(const EventArgs& /*args*/) {
    Redraw(true);
}

void FBPlayerInfoPanel::Redraw(bool mayAsk) {
    const FacebookUserInfo* self = Facebook().selfUserInfo();
    // No record yet for the current token's user id. On opening, this sends a request whose event
    // leads back here through OnPlayerInfo; the labels stay as they are until then.
    if (!self) {
        if (mayAsk) Facebook().RefreshSelfPlayerInfo();
        return;
    }
    m_NameLabel->SetText(self->userName);
    m_ScoreLabel->SetText(std::to_string(self->gameSocre));
    m_RankLabel->SetText(std::to_string(self->rank));
    m_HighQualityIcon->setUserBase(self);
    m_LowQualityIcon->setUserBase(self);
}

void FBTestPanel::Describe(Fields<FBTestPanel>& fields) {
    fields.Inherit<AbstractPanel>();
    fields.Add("m_LoginButton", &FBTestPanel::m_LoginButton);
    fields.Add("m_OpenInvitePanelButton", &FBTestPanel::m_OpenInvitePanelButton);
    fields.Add("m_OpenSharePanelButton", &FBTestPanel::m_OpenSharePanelButton);
    fields.Add("m_OpenRankPanelButton", &FBTestPanel::m_OpenRankPanelButton);
    fields.Add("m_OpenScoreTestButton", &FBTestPanel::m_OpenScoreTestButton);
    fields.Add("m_LikeButton", &FBTestPanel::m_LikeButton);
}

void FBTestPanel::OnUIInit() {
    m_OpenSharePanelButton->onClick += Bind(this, [] { Log::i("This is the share Button Click"); });
}

void FBTestPanel::OnLogin(bool /*loggedIn*/) {
    Log::i("init Icon");
    NetImageView* view = nullptr;
    object().ForEachInTree([&view](SceneObject& part) {
        // Keeps the first match that has the component: a "UserIcon" without a NetImageView leaves
        // view null, so the search goes on.
        if (!view && part.name() == "UserIcon") view = part.GetComponent<NetImageView>();
    });
    if (!view) return;
    // The same key under which the adapter's Init registers FBPhotoRes::Allocate; the user id is
    // then passed as the image URL.
    view->setPrefixKey(std::string(FBPhotoRes::PREFIX_KEY));
    view->setImageUrl(Facebook().selfUserID());
}

}  // namespace Zeb
