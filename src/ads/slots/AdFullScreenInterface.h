#pragma once

#include <memory>
#include <vector>

#include "ads/slots/AdInterface.h"

namespace Zeb {

class IAdAdapter;

/// Keeps one network's units of a slot loaded: each tick asks at most one of them, the best that is worth asking.
class AdWaterfall {
public:
    AdWaterfall(AdInterface& slot, IAdAdapter& adapter) : m_AdInterface(slot), m_AdAdapter(adapter) {}

    IAdAdapter& adAdapter() const { return m_AdAdapter; }
    void Add(AdHandler& handler) { m_AdHandler.push_back(&handler); }
    void Sort();
    /// Starts the ticks, which then never stop.
    void PreLoadAd();

private:
    void DoPreLoadWork();
    /// Over the whole slot, whatever the network.
    int CountLoaded(int leastEcpm) const;

    AdInterface& m_AdInterface;
    IAdAdapter& m_AdAdapter;
    std::vector<AdHandler*> m_AdHandler;
    int m_ReloadTimer = -1;
};

/// A slot of interstitials, rewarded videos or app walls.
class AdFullScreenInterface final : public AdInterface {
public:
    /// Shows the best unit that is ready; false when there is none, or one is on the screen already.
    bool ShowAd(const std::string& rewardID) override;
    void PreLoadAd() override;
    void OnAdLoad(const TDAdConfig& row) override;

private:
    void BeforeAdHandlerInit() override;
    void AfterAdHandlerInit() override;
    void ProcessNewAdHandler(AdHandler& handler) override;
    AdWaterfall* GetAdWaterfall(IAdAdapter& adapter);

    /// By the adapter's platform index; null for a network without units here.
    std::vector<std::unique_ptr<AdWaterfall>> m_AdWaterfalls;
};

}  // namespace Zeb
