#pragma once

#include <string>

#include "ads/toolkit/NativeAdHandler.h"
#include "ui/panels/AbstractPanel.h"

namespace Zeb {

namespace Engine {
class Image;
class Text;
}  // namespace Engine

/// Shows a native ad in the widgets of its template, and asks for a new one now and then.
class NativeAdView final : public Component {
public:
    static void Describe(Fields<NativeAdView>& fields);

    /// Shows the ad manager's source of that name; with `load`, that is asked for a new ad.
    void ShowAd(const std::string& name, bool load);
    void ShowAd(NativeAdHandler& source, bool load);

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void Refresh() { ShowAd(m_AdName, true); }
    void Unbind();
    void RegisterForImpression();
    void UpdateWidgets();
    void HideWidgets();
    void UpdateTexts();
    void OnTextLoaded();
    void UpdateIcon();
    void UpdateCover();

    std::string m_AdName;
    bool m_AutoShowOnEnable = true;
    /// Seconds.
    float m_RefreshTime = 30;
    /// A template may leave out any of the widgets.
    Handle<Text> m_TitleLabel;
    Handle<Text> m_SocialContextLabel;
    Handle<Text> m_CallToActionLabel;
    Handle<Image> m_CoverImage;
    Handle<Image> m_IconImage;
    Handle<SceneObject> m_Root;
    Handle<Button> m_ActionButton;
    Handle<SceneObject> m_LoadingAnim;

    int m_Timer = -1;
    Handle<NativeAdHandler> m_AdHandler;
};

/// A panel around one native ad. Its arguments are the ad's name, and whether to load it (by default, yes).
class NativeAdPanel final : public AbstractPanel {
public:
    static void Describe(Fields<NativeAdPanel>& fields);

    BackKeyCodeResult OnBackKeyDown() override { return BackKeyCodeResult::BLOCK; }

private:
    void OnPanelOpen(const EventArgs& args) override;

    Handle<NativeAdView> m_NativeAdView;
};

}  // namespace Zeb
