/*
 * Carries loading, showing and hiding from the units to the platform's ad objects, and brings
 * their events back. Events arrive on the network's thread and cross to the main thread through
 * AdCallbackQueue before a unit sees them. Banner and interstitial units each own their ad object,
 * while all rewarded units share the single one in AdmobRewardVideoInstance, which serves one unit
 * at a time.
 */
#include "ads/admob/AdmobHandlers.h"

#include "ads/admob/AdmobAdsAdapter.h"
#include "ads/units/AdCallbackQueue.h"
#include "tables/service/TDAdConfigTable.h"

namespace Zeb {
namespace {

using Platform::AdEvent;
using Platform::AdNetwork;

// Started has no counterpart in the unit and is dropped.
void Deliver(AdHandler& handler, AdEvent event, const std::string& message) {
    switch (event) {
        case AdEvent::Loaded: handler.HandleOnAdLoaded(); break;
        case AdEvent::FailedToLoad: handler.HandleOnAdFailedToLoad(message); break;
        case AdEvent::Opening: handler.HandleOnAdOpened(); break;
        case AdEvent::Rewarded: handler.HandleOnAdRewarded(); break;
        case AdEvent::Closed: handler.HandleOnAdClosed(); break;
        case AdEvent::LeavingApplication: handler.HandleOnAdLeftApplication(); break;
        case AdEvent::Started: break;
    }
}

/// A listener for the network's thread. `findHandler` is asked on the main thread whom each event is for, if anyone.
Platform::AdListener DeliverTo(std::function<AdHandler*()> findHandler) {
    // The inner function copies the event and message, since it runs after this call has returned
    // and the message reference may be gone. The handler is looked up only then, so a unit unbound
    // in the meantime gets nothing.
    return [findHandler = std::move(findHandler)](AdEvent event, const std::string& message) {
        AdCallbackQueue::Post([findHandler, event, message] {
            if (AdHandler* handler = findHandler()) Deliver(*handler, event, message);
        });
    };
}

// False means that no load was started, because an ad is already waiting.
bool LoadUnlessLoaded(Platform::FullScreenAd& ad, const TDAdConfig& row) {
    if (ad.IsLoaded()) return false;
    ad.LoadAd(AdmobAdsAdapter::BuildRequest(row), row.unitID);
    return true;
}

Platform::BannerPlace PlaceOf(const AdInterface& slot) {
    // The cast relies on BannerAnchor numbering the named positions just as AdPosition does, from
    // Top = 0 to Center = 6. Keep the two in step.
    if (slot.adPosition() != AdPosition::CustomDefine) return static_cast<Platform::BannerAnchor>(slot.adPosition());
    return Platform::BannerPoint{slot.adCustomGrid().x, slot.adCustomGrid().y};
}

}  // namespace

// Only creates the view; the ad request is sent by DoRefreshAd. An existing view is kept with the
// size it was created with, so a new size takes effect only after DestryAD.
bool AdmobBannerHandler::DoPreLoadAd() {
    if (adConfig()->unitID.empty()) return false;
    if (m_BannerView) return true;
    const AdSize size = adInterface().adSize();
    m_BannerView = AdNetwork::Current().CreateBannerView(adConfig()->unitID, {size.width(), size.height()},
                                                         PlaceOf(adInterface()), DeliverTo([this] { return this; }));
    return true;
}

bool AdmobBannerHandler::DoShowAd() {
    if (!m_BannerView) return false;
    m_BannerView->Show();
    return true;
}

bool AdmobBannerHandler::DoRefreshAd() {
    if (!m_IsShowing) return false;
    setAdState(AdState::Loading);
    m_BannerView->LoadAd(AdmobAdsAdapter::BuildRequest(*adConfig()));
    return true;
}

void AdmobBannerHandler::DoHideAd() {
    if (m_BannerView) m_BannerView->Hide();
}

// Without a view there is nothing to move, and the next one created reads the slot's position
// itself.
void AdmobBannerHandler::SyncAdPosition() {
    if (m_BannerView) m_BannerView->SetPosition(PlaceOf(adInterface()));
}

Vec2 AdmobBannerHandler::GetBannerSizeInPixel() const {
    return m_BannerView ? Vec2(m_BannerView->GetWidthInPixels(), m_BannerView->GetHeightInPixels()) : Vec2(0);
}

// The flag is cleared along with the view, because DoRefreshAd checks only the flag before it uses
// the view.
void AdmobBannerHandler::DestryAD() {
    m_IsShowing = false;
    m_BannerView.reset();
}

bool AdmobInterstitialHandler::DoPreLoadAd() {
    // Created once and reused for later loads. The listener holds a plain pointer to this unit,
    // which AdsMgr keeps for its own lifetime.
    if (!m_InterstitialAd)
        m_InterstitialAd = AdNetwork::Current().CreateInterstitial(DeliverTo([this] { return this; }));
    return LoadUnlessLoaded(*m_InterstitialAd, *adConfig());
}

bool AdmobInterstitialHandler::DoShowAd() {
    m_InterstitialAd->Show();
    return true;
}

// First come, first served: once unit A is bound, B gets false until A unbinds. Binding A again
// still gives true.
bool AdmobRewardVideoInstance::Bind(AdHandler& handler) {
    if (!m_RewardVideoHandler) m_RewardVideoHandler = &handler;
    return Serves(handler);
}

void AdmobRewardVideoInstance::UnBind(const AdHandler& handler) {
    // A unit that is not the bound one changes nothing, so cleaning B cannot take the ad away from
    // A.
    if (Serves(handler)) m_RewardVideoHandler = nullptr;
}

bool AdmobRewardVideoInstance::PreLoadAd() {
    if (!m_RewardVideoHandler) return false;
    if (!m_RewardBasedVideoAd) {
        m_RewardBasedVideoAd =
            AdNetwork::Current().TakeRewardedVideo(DeliverTo([this] { return m_RewardVideoHandler; }));
    }
    // The load uses the bound unit's own row, for both targeting and unit id.
    return LoadUnlessLoaded(*m_RewardBasedVideoAd, *m_RewardVideoHandler->adConfig());
}

void AdmobRewardVideoInstance::ShowAd() {
    if (m_RewardBasedVideoAd) m_RewardBasedVideoAd->Show();
}

// A loaded shared ad counts only for the unit bound to it; otherwise every rewarded unit would
// report the same ad as its own.
bool AdmobRewardedVideoHandler::isAdReady() const {
    const auto& shared = *AdmobRewardVideoInstance::S();
    return !isAwaitingAnswer() && shared.Serves(*this) && shared.IsLoaded();
}

bool AdmobRewardedVideoHandler::DoPreLoadAd() {
    auto& shared = *AdmobRewardVideoInstance::S();
    return shared.Bind(*this) && shared.PreLoadAd();
}

bool AdmobRewardedVideoHandler::DoShowAd() {
    auto& shared = *AdmobRewardVideoInstance::S();
    if (!shared.Serves(*this)) return false;
    shared.ShowAd();
    return true;
}

// Releases the shared ad so that another rewarded unit can bind it; the ad object itself is kept.
void AdmobRewardedVideoHandler::DoCleanAd() {
    AdmobRewardVideoInstance::S()->UnBind(*this);
}

}  // namespace Zeb
