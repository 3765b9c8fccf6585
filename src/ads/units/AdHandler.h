#pragma once

#include <string>
#include <vector>

#include "ads/AdDefine.h"
#include "ads/slots/AdInterface.h"

namespace Zeb {

class IAdAdapter;

/// An ad unit: one row of the ad table, with its load state. A network's classes supply the loading and showing, and
/// report back through the `HandleOn…` calls, on the main thread like everything else here.
class AdHandler {
public:
    /// Whether a network is thought to work for one type of ad. All its units of that type share it.
    class PlatformAdHandlerState {
    public:
        static PlatformAdHandlerState& Of(const TDAdConfig& row);

        bool isEnable() const { return m_IsEnable; }
        /// Disables it for a while, which further calls do not extend.
        void Pause();

    private:
        bool m_IsEnable = true;
    };

    /// Highest eCPM first; equal ones keep the order of the table.
    static void Rank(std::vector<AdHandler*>& handlers);

    AdHandler() = default;
    AdHandler(const AdHandler&) = delete;
    AdHandler& operator=(const AdHandler&) = delete;
    virtual ~AdHandler() = default;

    virtual void SetAdConfig(AdConfigPtr row);
    void BindAdapter(IAdAdapter& adapter) { m_Adapter = &adapter; }
    void SetAdInterface(AdInterface& slot) { m_AdInterface = &slot; }

    const AdConfigPtr& adConfig() const { return m_Config; }
    void setAdConfig(AdConfigPtr row) { m_Config = std::move(row); }
    IAdAdapter* adAdapter() const { return m_Adapter; }
    AdState adState() const { return m_AdState; }
    /// The row's eCPM plus the network's score.
    int ecpm() const;
    bool isAdPlatformEnable() const;
    virtual std::string ToString() const;

    virtual bool isAdHandleEnable() const { return true; }
    virtual bool isAdReady() const { return false; }
    /// Whether it shares its network object with other units.
    virtual bool isInstanceAd() const { return false; }
    /// The seconds that it rests after a failed load, once it has had a successful one.
    virtual int failedWaitDuration() const { return 10; }
    virtual int failedWaitAddOffset() const { return 3; }

    virtual bool ShowAd() { return false; }
    virtual bool PreLoadAd() { return false; }
    virtual void RefreshAd() {}
    virtual void HideAd() {}
    virtual void SyncAdPosition() {}
    /// Takes the unit out of its slot's choice until its back-off is over.
    void SetAdStateFailed();

    void HandleOnAdLoaded();
    void HandleOnAdFailedToLoad(const std::string& message);
    void HandleOnAdOpened();
    void HandleOnAdClosed();
    void HandleOnAdLeftApplication() {}
    void HandleOnAdRewarded();
    void HandleOnOffwallBack(const std::string& rewardID, double count);
    virtual void HandleOnAdClick();

protected:
    virtual void DoCleanAd() {}
    /// Whether it rests after every show as after a failure.
    virtual bool isFrquencyControl() const { return false; }

    AdInterface& adInterface() const { return *m_AdInterface; }
    void setAdState(AdState state) { m_AdState = state; }
    /// Sends an analytics event with the unit's value and parameters.
    void Report(std::string_view event) const;
    void ReportShow(std::string_view event) const;

private:
    float value() const;
    void ResetAdState();

    AdConfigPtr m_Config;
    IAdAdapter* m_Adapter = nullptr;
    AdInterface* m_AdInterface = nullptr;
    AdState m_AdState = AdState::NONE;
    int m_ResetTimer = -1;
    int m_FailedWaitDuration = AdInterface::AD_FAILED_WAIT_DURATION;
};

/// A unit that stays on the screen between ShowAd and HideAd.
class AdBannerHandler : public AdHandler {
public:
    int failedWaitDuration() const override { return 30; }
    int failedWaitAddOffset() const override { return 10; }

    bool ShowAd() override;
    bool PreLoadAd() override { return DoPreLoadAd(); }
    void RefreshAd() override;
    void HideAd() override;

protected:
    virtual bool DoRefreshAd() { return false; }
    virtual bool DoShowAd() { return false; }
    virtual void DoHideAd() {}
    virtual bool DoPreLoadAd() { return false; }

    bool m_IsShowing = false;
};

/// An interstitial, a rewarded video or an app wall: loaded ahead, and shown once.
class AdFullScreenHandler : public AdHandler {
public:
    int failedWaitDuration() const override { return AdInterface::AD_FAILED_WAIT_DURATION; }
    int failedWaitAddOffset() const override { return AdInterface::AD_FAILED_ADD_OFFSET; }

    bool ShowAd() override;
    bool PreLoadAd() override;

protected:
    virtual bool DoPreLoadAd() { return false; }
    virtual bool DoShowAd() { return false; }

    /// The network has its ad a moment before the unit hears so, and until then ShowAd would refuse.
    bool isAwaitingAnswer() const { return adState() == AdState::Loading; }
};

}  // namespace Zeb
