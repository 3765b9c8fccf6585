#pragma once

#include "engine/widgets/controls/Button.h"
#include "engine/widgets/text/Text.h"
#include "ui/panels/AbstractPanel.h"

namespace Zeb {

class FBPhotoView;

/// Logs the player in to Facebook, and offers a retry when that fails.
class FBLoginPanel final : public AbstractPanel {
public:
    static void Describe(Fields<FBLoginPanel>& fields);

    BackKeyCodeResult OnBackKeyDown() override;

private:
    void OnUIInit() override;
    void OnOpen() override;
    void TryLogin();
    void OnLogin(int key, const EventArgs& args);

    Handle<Button> m_RetryButton;
    Handle<Button> m_OKButton;
    Handle<Button> m_CloseButton;
    Handle<Text> m_LoginState;
};

/// Asks whether to log out of Facebook.
class FBLogoutPanel final : public AbstractPanel {
public:
    static void Describe(Fields<FBLogoutPanel>& fields);

private:
    void OnUIInit() override;
    void OnOpen() override;
    void OnOKClick();

    Handle<Button> m_OKButton;
    Handle<Button> m_CloseButton;
};

/// The player's own Facebook name, picture, score and rank.
class FBPlayerInfoPanel final : public AbstractPanel {
public:
    static void Describe(Fields<FBPlayerInfoPanel>& fields);

private:
    void OnUIInit() override;
    void OnOpen() override;
    void OnPanelOpen(const EventArgs& args) override;
    void OnPlayerInfo();
    /// `mayAsk`: when the profile is unknown, ask for it. An answer does not ask again, so a failure cannot loop.
    void Redraw(bool mayAsk);

    Handle<FBPhotoView> m_HighQualityIcon;
    Handle<FBPhotoView> m_LowQualityIcon;
    Handle<Button> m_CloseButton;
    Handle<Text> m_NameLabel;
    Handle<Text> m_ScoreLabel;
    Handle<Text> m_RankLabel;
};

/// For trying the Facebook layer out by hand.
class FBTestPanel final : public AbstractPanel {
public:
    static void Describe(Fields<FBTestPanel>& fields);

    /// Shows the player's picture in the child "UserIcon".
    void OnLogin(bool loggedIn);

private:
    void OnUIInit() override;

    Handle<Button> m_LoginButton;
    Handle<Button> m_OpenInvitePanelButton;
    Handle<Button> m_OpenSharePanelButton;
    Handle<Button> m_OpenRankPanelButton;
    Handle<Button> m_OpenScoreTestButton;
    Handle<Button> m_LikeButton;
};

}  // namespace Zeb
