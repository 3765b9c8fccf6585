/*
 * Binds a view to one native ad source and copies the source's texts and pictures into whichever
 * widgets the template has. Both ShowAd overloads drop the former source, attach listeners to the
 * new one, draw what it already holds and then, if asked, load a new ad. The listeners fill in the
 * rest as parts arrive, and they read m_AdHandler, which therefore has to be set while they are
 * bound. The refresh timer repeats the same path with the stored name.
 */
#include "ads/toolkit/NativeAdView.h"

#include "ads/AdsMgr.h"
#include "ads/display/LoadingSpin.h"
#include "core/log/Log.h"
#include "core/time/Timer.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/graphics/Image.h"
#include "engine/widgets/text/Text.h"

namespace Zeb {
namespace {

void Fill(Text* label, const std::string& text) {
    if (!label) return;
    label->SetText(text);
    label->SetEnabled(true);
}

void Fill(Image* image, const AssetRef<Sprite>& sprite) {
    if (!image) return;
    image->SetSprite(sprite);
    // A null sprite switches the image off, which is how HideWidgets clears pictures through this
    // same function.
    image->SetEnabled(sprite != nullptr);
}

}  // namespace

void NativeAdView::Describe(Fields<NativeAdView>& fields) {
    fields.Add("m_AdName", &NativeAdView::m_AdName);
    fields.Add("m_AutoShowOnEnable", &NativeAdView::m_AutoShowOnEnable);
    fields.Add("m_RefreshTime", &NativeAdView::m_RefreshTime);
    fields.Add("m_TitleLabel", &NativeAdView::m_TitleLabel);
    fields.Add("m_SocialContextLabel", &NativeAdView::m_SocialContextLabel);
    fields.Add("m_CallToActionLabel", &NativeAdView::m_CallToActionLabel);
    fields.Add("m_CoverImage", &NativeAdView::m_CoverImage);
    fields.Add("m_IconImage", &NativeAdView::m_IconImage);
    fields.Add("m_Root", &NativeAdView::m_Root);
    fields.Add("m_ActionButton", &NativeAdView::m_ActionButton);
    fields.Add("m_LoadingAnim", &NativeAdView::m_LoadingAnim);
}

void NativeAdView::Awake() {
    if (m_LoadingAnim) StartLoadingSpin(m_LoadingAnim->transform());
}

void NativeAdView::OnEnable() {
    if (!m_AutoShowOnEnable) return;
    // Called directly so that the first ad does not wait for the timer; with the default
    // m_RefreshTime the next request follows 30 seconds later.
    Refresh();
    m_Timer = Timer::S()->Post2Really(Bind(this, &NativeAdView::Refresh), m_RefreshTime, Timer::FOREVER);
}

void NativeAdView::OnDisable() {
    HideWidgets();
    // Only the timer stops here. The source stays bound until another ShowAd or OnDestroy.
    Timer::Cancel(std::exchange(m_Timer, -1));
}

void NativeAdView::OnDestroy() {
    if (!MonoSingleton::isApplicationQuit()) Unbind();
}

void NativeAdView::ShowAd(const std::string& name, bool load) {
    if (name.empty()) return;
    Unbind();
    // Refresh passes m_AdName itself as the name, so this can be a self-assignment, which
    // std::string permits.
    m_AdName = name;
    if (NativeAdHandler* source = AdsMgr::S()->GetNativeAdHandler(name)) {
        ShowAd(*source, load);
    } else {
        Log::w("Not Find AdHandler:{0}", name);
    }
}

void NativeAdView::ShowAd(NativeAdHandler& source, bool load) {
    // Does nothing when the overload above has already unbound; a direct caller needs it, to keep
    // one source per view.
    Unbind();
    m_AdHandler = &source;
    source.Bind(Bind(this, &NativeAdView::OnTextLoaded), Bind(this, &NativeAdView::UpdateIcon),
                Bind(this, &NativeAdView::UpdateCover));
    // Drawn before loading, because LoadAd moves the source to Loading and an ad that it still
    // holds would then be hidden instead of shown.
    UpdateWidgets();
    if (load) source.LoadAd();
    RegisterForImpression();
}

void NativeAdView::Unbind() {
    // Clearing the member first makes a repeated call return early, so each Bind is matched by at
    // most one UnBind and the source's count stays balanced.
    NativeAdHandler* source = std::exchange(m_AdHandler, nullptr);
    if (!source) return;
    // These listeners are built anew, so their removal relies on equal target and method comparing
    // as equal.
    source->UnBind(Bind(this, &NativeAdView::OnTextLoaded), Bind(this, &NativeAdView::UpdateIcon),
                   Bind(this, &NativeAdView::UpdateCover));
    if (m_ActionButton) source->UnRegisterGameObjectForImpression();
}

void NativeAdView::RegisterForImpression() {
    // Runs on binding and again when texts arrive, so a source has to accept repeated registration
    // before a single unregistration.
    if (m_ActionButton) m_AdHandler->RegisterGameObjectForImpression(m_Root, std::array{m_ActionButton.get()});
}

void NativeAdView::UpdateWidgets() {
    const AdState state = m_AdHandler->adState();
    if (state == AdState::Loaded || state == AdState::Showing) {
        UpdateTexts();
        UpdateIcon();
        // A failed source leaves the widgets as they are; every other state without content hides
        // them and starts the loading animation.
        UpdateCover();
    } else if (state != AdState::Failed) {
        HideWidgets();
        if (m_LoadingAnim) m_LoadingAnim->SetActive(true);
    }
}

void NativeAdView::HideWidgets() {
    for (Text* label : {m_TitleLabel.get(), m_SocialContextLabel.get(), m_CallToActionLabel.get()}) {
        if (label) label->SetEnabled(false);
    }
    Fill(m_IconImage, nullptr);
    Fill(m_CoverImage, nullptr);
    if (m_ActionButton) m_ActionButton->object().SetActive(false);
}

void NativeAdView::UpdateTexts() {
    Fill(m_TitleLabel, m_AdHandler->adTitle());
    Fill(m_SocialContextLabel, m_AdHandler->socialContext());
    Fill(m_CallToActionLabel, m_AdHandler->callToAction());
    if (m_ActionButton) m_ActionButton->object().SetActive(true);
    // The texts alone end the loading animation; icon and cover follow through their own
    // listeners.
    if (m_LoadingAnim) m_LoadingAnim->SetActive(false);
}

void NativeAdView::OnTextLoaded() {
    UpdateTexts();
    RegisterForImpression();
}

void NativeAdView::UpdateIcon() {
    Fill(m_IconImage, m_AdHandler->iconSprite());
}

void NativeAdView::UpdateCover() {
    Fill(m_CoverImage, m_AdHandler->coverImage());
}

void NativeAdPanel::Describe(Fields<NativeAdPanel>& fields) {
    fields.Inherit<AbstractPanel>();
    fields.Add("m_NativeAdView", &NativeAdPanel::m_NativeAdView);
}

void NativeAdPanel::OnPanelOpen(const EventArgs& args) {
    if (args.empty()) {
        CloseSelfPanel();
    } else {
        m_NativeAdView->ShowAd(args.GetOr<std::string>(0, {}), args.GetOr(1, true));
    }
}

}  // namespace Zeb
