#pragma once

#include "ads/units/AbstractAdsAdapter.h"
#include "platform/AdNetwork.h"

namespace Zeb {

/// Connects the ad layer to the platform's ad network.
class AdmobAdsAdapter final : public AbstractAdsAdapter {
public:
    /// A request with the row's targeting.
    static Platform::AdRequest BuildRequest(const TDAdConfig& row);

    std::string adPlatform() const override { return "admob"; }
    int adPlatformScore() const override { return 3; }
    const std::string& appId() const { return m_AppId; }

    std::unique_ptr<AdHandler> CreateBannerHandler() override;
    std::unique_ptr<AdHandler> CreateInterstitialHandler() override;
    std::unique_ptr<AdHandler> CreateRewardVideoHandler() override;

private:
    bool DoAdapterInit(const SDKConfig& config, const SDKAdapterConfig* adapterConfig) override;

    std::string m_AppId;
};

}  // namespace Zeb
