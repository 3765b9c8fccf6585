#pragma once

#include "platform/AdNetwork.h"
#include "platform/desktop/CallbackThread.h"

namespace Zeb::Platform {

/// The desktop's ad network. It works offline, and all that it shows is plainly marked as a sample.
class SampleAdNetwork final : public AdNetwork {
public:
    enum class Supply { Plenty, NoFill, Broken };

    /// Anything but Plenty fails the loads, and withholds the full-screen ads that are loaded already.
    void SetSupply(Supply supply) { m_Supply = supply; }

    void Initialize(std::function<void()> onComplete) override;
    std::unique_ptr<BannerView> CreateBannerView(const std::string& unitId, BannerSize size, BannerPlace place,
                                                 AdListener listener) override;
    std::unique_ptr<FullScreenAd> CreateInterstitial(AdListener listener) override;
    std::unique_ptr<FullScreenAd> TakeRewardedVideo(AdListener listener) override;

private:
    class Ad;
    class Banner;
    class FullScreen;

    Supply m_Supply = Supply::Plenty;
    CallbackThread m_Thread;
};

}  // namespace Zeb::Platform
