/*
 * Imitates an ad network with ads drawn by the game itself. A load is a short wait, after which
 * the network's supply decides between Loaded and FailedToLoad. A banner then shows its picture,
 * while a full-screen ad plays a SampleAdCard and passes that card's events on to its listener.
 * Listeners are called through the network's own thread, not from within the call that caused the
 * event.
 */
#include "platform/desktop/ads/SampleAdNetwork.h"

#include "engine/tween/Tweens.h"
#include "platform/AdMediation.h"
#include "platform/desktop/ads/SampleAdCard.h"
#include "platform/desktop/ads/SampleBanner.h"

namespace Zeb::Platform {

using namespace Engine;

/// What every kind of ad shares: a load that takes a moment, and events that go out on the network's thread.
class SampleAdNetwork::Ad : public Trackable {
public:
    Ad(SampleAdNetwork& network, AdListener listener) : m_Network(network), m_Listener(std::move(listener)) {}

protected:
    bool hasSupply() const { return m_Network.m_Supply == Supply::Plenty; }

    // A new load replaces one still waiting, so two quick calls give one result: with a second
    // call after 0.3 seconds, it comes at 0.7. Ignoring the time scale lets a load finish while
    // the game is paused.
    void StartLoad() {
        constexpr float LOAD_SECONDS = 0.4F;
        m_Load.Kill();
        m_Load = Tweens::Wait(LOAD_SECONDS).IgnoreTimeScale().WhenDone(Bind(this, &Ad::FinishLoad));
    }

    void Raise(AdEvent event) const { Raise(event, {}); }

private:
    // Runs before Loaded is posted, so the ad's own state is up to date when the listener hears of
    // it.
    virtual void OnLoaded() = 0;

    void Raise(AdEvent event, std::string message) const {
        // The posted call carries its own copies of the listener and text, so it does not need the
        // ad to exist any more when it runs.
        m_Network.m_Thread.Post([listener = m_Listener, event, text = std::move(message)] { listener(event, text); });
    }

    // The supply counts as it is when the wait ends, not when the load began. A failure leaves an
    // ad loaded earlier in place.
    void FinishLoad() {
        if (hasSupply()) {
            OnLoaded();
            Raise(AdEvent::Loaded);
        } else {
            Raise(AdEvent::FailedToLoad, m_Network.m_Supply == Supply::NoFill ? "No fill" : "Internal error");
        }
    }

    // A plain reference, so the network must outlive the ads it creates.
    SampleAdNetwork& m_Network;
    AdListener m_Listener;
    Tween m_Load;
};

// The picture is visible only when the banner is both wanted and loaded, and the two may come in
// either order. Show before the load is done just records the wish, which OnLoaded then carries
// out; after a Hide in the meantime, the loaded banner stays hidden.
class SampleAdNetwork::Banner final : public Ad, public BannerView {
public:
    Banner(SampleAdNetwork& network, AdListener listener, BannerSize size, BannerPlace place)
        : Ad(network, std::move(listener)), m_Picture(size, place) {}

    void LoadAd(const AdRequest& /*request*/) override { StartLoad(); }
    void Show() override { SetShown(true); }
    void Hide() override { SetShown(false); }
    void SetPosition(BannerPlace place) override { m_Picture.MoveTo(place); }
    float GetWidthInPixels() const override { return m_Picture.sizeInPixels().x; }
    float GetHeightInPixels() const override { return m_Picture.sizeInPixels().y; }

private:
    void OnLoaded() override {
        m_HasAd = true;
        SetShown(m_IsShown);
    }

    void SetShown(bool shown) {
        m_IsShown = shown;
        m_Picture.SetVisible(m_IsShown && m_HasAd);
    }

    SampleBanner m_Picture;
    bool m_IsShown = false;
    bool m_HasAd = false;
};

class SampleAdNetwork::FullScreen final : public Ad, public FullScreenAd {
public:
    FullScreen(SampleAdNetwork& network, AdListener listener, SampleAdCard::Kind kind)
        : Ad(network, std::move(listener)), m_Kind(kind) {}

    void LoadAd(const AdRequest& /*request*/, const std::string& /*unitId*/) override { StartLoad(); }
    // The supply is asked again here, so a loaded ad stops being available once the supply is no
    // longer Plenty.
    bool IsLoaded() const override { return m_HasAd && hasSupply(); }

    void Show() override {
        if (!IsLoaded()) return;
        // One load pays for one showing. Another Show without a new load returns at the check
        // above and raises no event.
        m_HasAd = false;
        SampleAdCard::Play(m_Kind, Bind(this, &FullScreen::OnCardEvent));
    }

private:
    void OnLoaded() override { m_HasAd = true; }
    void OnCardEvent(AdEvent event) const { Raise(event); }

    SampleAdCard::Kind m_Kind;
    bool m_HasAd = false;
};

// There is nothing to set up, but completion still arrives on the network's thread, like the ad
// events.
void SampleAdNetwork::Initialize(std::function<void()> onComplete) {
    m_Thread.Post(std::move(onComplete));
}

std::unique_ptr<BannerView> SampleAdNetwork::CreateBannerView(const std::string& /*unitId*/, BannerSize size,
                                                              BannerPlace place, AdListener listener) {
    return std::make_unique<Banner>(*this, std::move(listener), size, place);
}

std::unique_ptr<FullScreenAd> SampleAdNetwork::CreateInterstitial(AdListener listener) {
    return std::make_unique<FullScreen>(*this, std::move(listener), SampleAdCard::Kind::Interstitial);
}

// Each call makes a new ad with nothing loaded, so LoadAd has to come before Show.
std::unique_ptr<FullScreenAd> SampleAdNetwork::TakeRewardedVideo(AdListener listener) {
    return std::make_unique<FullScreen>(*this, std::move(listener), SampleAdCard::Kind::RewardedVideo);
}

std::unique_ptr<AdNetwork> AdNetwork::CreateNative() {
    return std::make_unique<SampleAdNetwork>();
}

std::unique_ptr<AdMediation> AdMediation::CreateNative() {
    // The sample network passes on nobody else's ads.
    return std::make_unique<AdMediation>();
}

}  // namespace Zeb::Platform
