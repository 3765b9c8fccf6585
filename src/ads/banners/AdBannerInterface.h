#pragma once

#include "ads/slots/AdInterface.h"

namespace Zeb {

/// A slot that keeps its best working banner on the screen, refreshes it, and replaces one that fails or stalls.
class AdBannerInterface final : public AdInterface {
public:
    /// Seconds.
    static constexpr float REFRESH_DURATION = 30;
    static constexpr float MAX_DISPLAY_DURATION = 120;

    /// False when the slot is shown already.
    bool ShowAd(const std::string& rewardID) override;
    void HideAd() override;
    void SyncAdPosition() override;
    void OnAdLoadFailed() override;

private:
    bool isLogEnable() const override { return false; }

    void SelectAd2Show();
    void RefreshCurrentAd();
    void StartCheckTimeTick();
    void CancelTimers();
    void OnRefreshTimeTick();
    void OnCheckCurrentAdStateTick();

    AdHandler* m_CurrentHandler = nullptr;
    int m_RefreshTickTimer = -1;
    int m_CheckTickTimer = -1;
    /// The real time of the current unit's last request.
    double m_RefreshTime = -1;
    bool m_IsBannerShow = false;
};

}  // namespace Zeb
