#pragma once

#include <memory>

#include "ads/units/AdHandler.h"
#include "core/singleton/TSingleton.h"
#include "engine/system/Math.h"
#include "platform/AdNetwork.h"

namespace Zeb {

class IBannerHandler {
public:
    virtual ~IBannerHandler() = default;

    /// Zero without a view.
    virtual Vec2 GetBannerSizeInPixel() const = 0;
    virtual void DestryAD() = 0;
};

/// Makes its view when it is preloaded, and requests an ad with each refresh.
class AdmobBannerHandler final : public AdBannerHandler, public IBannerHandler {
public:
    std::string ToString() const override { return "#AdmobBanner:" + AdHandler::ToString(); }
    bool isAdReady() const override { return adState() != AdState::Failed; }
    void SyncAdPosition() override;
    Vec2 GetBannerSizeInPixel() const override;
    void DestryAD() override;

private:
    bool DoPreLoadAd() override;
    bool DoShowAd() override;
    bool DoRefreshAd() override;
    void DoHideAd() override;

    std::unique_ptr<Platform::BannerView> m_BannerView;
};

class AdmobInterstitialHandler : public AdFullScreenHandler {
public:
    std::string ToString() const override { return "#AdmobInterstitial:" + AdHandler::ToString(); }
    bool isAdReady() const override { return !isAwaitingAnswer() && m_InterstitialAd && m_InterstitialAd->IsLoaded(); }

private:
    bool DoPreLoadAd() override;
    bool DoShowAd() override;

    std::unique_ptr<Platform::FullScreenAd> m_InterstitialAd;
};

/// The network serves a native video as an interstitial.
class AdmobNativeVideoHandler final : public AdmobInterstitialHandler {};

/// Owns the network's single rewarded video, and lends it to one unit at a time.
class AdmobRewardVideoInstance final : public TSingleton<AdmobRewardVideoInstance> {
public:
    /// False while it serves another unit.
    bool Bind(AdHandler& handler);
    void UnBind(const AdHandler& handler);
    bool Serves(const AdHandler& handler) const { return m_RewardVideoHandler == &handler; }

    /// Loads for the unit that it serves; false without one, or when a video is loaded already.
    bool PreLoadAd();
    bool IsLoaded() const { return m_RewardBasedVideoAd && m_RewardBasedVideoAd->IsLoaded(); }
    void ShowAd();

private:
    std::unique_ptr<Platform::FullScreenAd> m_RewardBasedVideoAd;
    AdHandler* m_RewardVideoHandler = nullptr;
};

/// Holds the shared video from its load request until that fails or the video is closed.
class AdmobRewardedVideoHandler final : public AdFullScreenHandler {
public:
    std::string ToString() const override { return "#AdmobRewardedVideoHandler:" + AdHandler::ToString(); }
    bool isAdReady() const override;
    bool isInstanceAd() const override { return true; }

private:
    bool DoPreLoadAd() override;
    bool DoShowAd() override;
    void DoCleanAd() override;
};

}  // namespace Zeb
