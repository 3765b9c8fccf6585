#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ads/AdDefine.h"
#include "ads/analysis/AdEventLogger.h"
#include "core/Run.h"
#include "core/toolkit/geometry/VectorInt.h"

namespace Zeb {

class AdHandler;
struct TDAdConfig;

using AdConfigPtr = std::shared_ptr<const TDAdConfig>;

/// Hears what becomes of a slot's ads. It must leave the slot (`RemoveListener`) before it is destroyed.
class IAdInterfaceEventListener {
public:
    virtual ~IAdInterfaceEventListener() = default;

    virtual void OnAdLoadEvent() {}
    virtual void OnAdLoadFailedEvent() {}
    virtual void OnAdRewardEvent() {}
    virtual void OnAdCloseEvent() {}
    virtual void OnOffwallCloseEvent(const std::string& /*rewardID*/, double /*count*/) {}
    virtual std::string adPlacementID() const = 0;
};

/// A slot: the units that share a name in the ad table, such as "Reward0", ranked by what they earn.
class AdInterface {
public:
    static constexpr int MAX_LOADING_AD_COUNT = 2;
    static constexpr int MAX_LOADED_AD_COUNT = 12;
    /// These three are seconds.
    static constexpr float FULLSCREEN_AD_LOAD_OFFSET = 3;
    static constexpr int AD_FAILED_WAIT_DURATION = 50;
    static constexpr int AD_FAILED_ADD_OFFSET = 5;

    AdInterface() = default;
    AdInterface(const AdInterface&) = delete;
    AdInterface& operator=(const AdInterface&) = delete;
    virtual ~AdInterface() = default;

    void InitAdInterface(std::string name, int adType);
    void InitAdHandlerList();
    void RebuildAdHandlerList() { InitAdHandlerList(); }

    const std::string& adInterfaceName() const { return m_AdInterfaceName; }
    int adType() const { return m_AdType; }
    const std::string& rewardID() const { return m_RewardID; }
    /// From a successful show of a full-screen ad until its close.
    bool isShowing() const { return m_IsShowing; }

    /// Whether an ad can be shown now. Each question is reported to analytics, so do not ask every frame.
    bool isAdReady() const;
    /// The same answer, unreported.
    bool isAdStateReady() const;
    /// Raises On_AdStateUpdateEvent if the readiness has changed.
    void CheckAdState();
    bool CheckIsAdReady(std::string_view platform) const;

    virtual bool ShowAd(const std::string& /*rewardID*/) { return false; }
    virtual void PreLoadAd() {}
    virtual void SyncAdPosition() {}
    virtual void HideAd() {}

    AdSize adSize() const { return m_AdSize; }
    void setAdSize(AdSize size) { m_AdSize = size; }
    AdPosition adPosition() const { return m_AdPosition; }
    void setAdPosition(AdPosition position) { m_AdPosition = position; }
    Vector2Int adCustomGrid() const { return m_AdCustomGrid; }
    void setAdCustomGrid(Vector2Int grid) { m_AdCustomGrid = grid; }

    IAdInterfaceEventListener* adEventListener() const { return m_EventListener; }
    void setAdEventListener(IAdInterfaceEventListener* listener);
    /// Does nothing when another has taken the listener's place.
    void RemoveListener(const IAdInterfaceEventListener& listener);

    /// Highest eCPM first.
    const std::vector<AdHandler*>& GetHandlerList() const { return m_AdHandler; }
    /// The network's lowest-ranked unit, or null.
    AdHandler* GetAdHandlerByPlatform(std::string_view platform) const;

    // What the units report.
    virtual void OnAdLoad(const TDAdConfig& row);
    virtual void OnAdLoadFailed();
    void OnAdRequest(const TDAdConfig& row) const { m_AdLogger.LogRequest(row); }
    void OnAdOpen() const;
    void OnAdClose(const TDAdConfig& row);
    void OnAdReward();
    void OnOffwallClose(const std::string& rewardID, double count);

    Run<bool> On_AdStateUpdateEvent;

protected:
    virtual bool isLogEnable() const { return true; }
    virtual void BeforeAdHandlerInit() {}
    virtual void AfterAdHandlerInit() {}
    virtual void ProcessNewAdHandler(AdHandler& /*handler*/) {}

    bool m_IsShowing = false;
    bool m_HasReward = false;
    std::string m_RewardID;

private:
    bool IsHeldBackByPacing() const;
    bool HasReadyHandler() const;

    std::string m_AdInterfaceName;
    int m_AdType = 0;
    std::vector<AdHandler*> m_AdHandler;
    AdSize m_AdSize = AdSize::Banner;
    AdPosition m_AdPosition = AdPosition::Top;
    Vector2Int m_AdCustomGrid;
    AdEventLogger m_AdLogger;
    IAdInterfaceEventListener* m_EventListener = nullptr;
    bool m_PreAdState = false;
};

}  // namespace Zeb
