/*
 * Loads and shows the ads of full-screen slots. While the slot builds its handler list, each unit
 * is filed under its network's waterfall, and every waterfall then loads on its own repeating
 * timer. Showing ignores the waterfalls and goes through the ranking of the whole slot.
 */
#include "ads/slots/AdFullScreenInterface.h"

#include <algorithm>
#include <limits>

#include "ads/AdsMgr.h"
#include "ads/units/AbstractAdsAdapter.h"
#include "core/log/Log.h"
#include "core/time/Timer.h"

namespace Zeb {

void AdWaterfall::Sort() {
    AdHandler::Rank(m_AdHandler);
}

void AdWaterfall::PreLoadAd() {
    // The slot calls this again after each close and each failed load; without the test, every
    // call would add another timer.
    if (m_ReloadTimer > 0) return;
    m_ReloadTimer = Timer::S()->Post2Really(Bind(this, &AdWaterfall::DoPreLoadWork),
                                            AdInterface::FULLSCREEN_AD_LOAD_OFFSET, Timer::FOREVER);
}

int AdWaterfall::CountLoaded(int leastEcpm) const {
    return static_cast<int>(std::ranges::count_if(m_AdInterface.GetHandlerList(), [leastEcpm](const AdHandler* unit) {
        return unit->adState() == AdState::Loaded && unit->ecpm() >= leastEcpm;
    }));
}

void AdWaterfall::DoPreLoadWork() {
    if (CountLoaded(std::numeric_limits<int>::min()) >= AdInterface::MAX_LOADED_AD_COUNT) return;
    m_AdInterface.CheckAdState();
    for (AdHandler* handler : m_AdHandler) {
        if (!handler->isAdHandleEnable()) continue;
        // The network's best usable unit is loaded already, so the lower ones are left alone.
        if (handler->adState() == AdState::Loaded) return;
        if (handler->adState() != AdState::NONE) continue;
        // Behind two better ads, it would hardly ever be shown.
        if (CountLoaded(handler->ecpm()) <= 1) handler->PreLoadAd();
        // This returns even when the unit was not asked: those below it earn no more, so at least
        // as many loaded ads outrank them. With eCPMs 9 (failed), 5 and 2 (both idle), only 5 is
        // considered in this tick.
        return;
    }
}

bool AdFullScreenInterface::ShowAd(const std::string& rewardID) {
    if (m_IsShowing) return false;
    m_HasReward = false;
    m_RewardID = rewardID;
    for (AdHandler* handler : GetHandlerList()) {
        // A unit that is ready may still fail to show; the next in rank then gets its turn.
        if (!handler->isAdReady() || !handler->ShowAd()) continue;
        m_IsShowing = true;
        CheckAdState();
        return true;
    }
    return false;
}

void AdFullScreenInterface::PreLoadAd() {
    for (const auto& waterfall : m_AdWaterfalls) {
        if (waterfall) waterfall->PreLoadAd();
    }
}

void AdFullScreenInterface::OnAdLoad(const TDAdConfig& row) {
    // The listener hears of the load first and may show the ad at once, so the readiness is
    // compared after that.
    AdInterface::OnAdLoad(row);
    CheckAdState();
}

void AdFullScreenInterface::BeforeAdHandlerInit() {
    // A rebuild keeps the existing waterfalls, whose timers are bound to them. The size is fixed
    // at the first call, so a platform index beyond it is refused in GetAdWaterfall.
    if (m_AdWaterfalls.empty()) m_AdWaterfalls.resize(AdsMgr::S()->platformCount());
}

void AdFullScreenInterface::AfterAdHandlerInit() {
    for (const auto& waterfall : m_AdWaterfalls) {
        if (waterfall) waterfall->Sort();
    }
}

void AdFullScreenInterface::ProcessNewAdHandler(AdHandler& handler) {
    if (AdWaterfall* waterfall = GetAdWaterfall(*handler.adAdapter())) {
        waterfall->Add(handler);
    } else {
        Log::e("AD-Not Find Waterfall For handler");
    }
}

AdWaterfall* AdFullScreenInterface::GetAdWaterfall(IAdAdapter& adapter) {
    if (adapter.platformIndex() >= std::ssize(m_AdWaterfalls)) {
        Log::e("AD-Invalid AdWaterfall Index");
        return nullptr;
    }
    auto& waterfall = m_AdWaterfalls[adapter.platformIndex()];
    if (!waterfall) waterfall = std::make_unique<AdWaterfall>(*this, adapter);
    return waterfall.get();
}

}  // namespace Zeb
