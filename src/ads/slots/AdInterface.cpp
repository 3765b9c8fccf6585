/*
 * Gathers the units of one slot, answers whether any of them can show, and passes their reports on
 * to the logger and to a single listener. Initialisation creates a handler for each table row,
 * links it to the slot and ranks the list, with hooks for subclasses around these steps. Reports
 * then come in from the units, and a close or a failed load ends by asking for the next ad.
 */
#include "ads/slots/AdInterface.h"

#include <algorithm>

#include "ads/AdsMgr.h"
#include "ads/analysis/AdsAnalysisMgr.h"
#include "ads/units/AbstractAdsAdapter.h"
#include "core/helpers/TextUtil.h"
#include "core/log/Log.h"
#include "services/analytics/DataAnalysisMgr.h"
#include "tables/service/TDAdConfigTable.h"

namespace Zeb {

void AdInterface::InitAdInterface(std::string name, int adType) {
    m_AdInterfaceName = std::move(name);
    m_AdType = adType;
    m_AdLogger = AdEventLogger(adType);
    m_AdLogger.adInterface = m_AdInterfaceName;
    m_AdLogger.isEnable = isLogEnable();
    m_AdLogger.Log(ADLabelDefine::INIT);
    m_AdLogger.LogIPUInit();
    InitAdHandlerList();
}

void AdInterface::InitAdHandlerList() {
    BeforeAdHandlerInit();
    const auto rows = TDAdConfigTable::GetAdDataByInterface(m_AdInterfaceName);
    if (rows.empty()) {
        Log::w("Not Find AdConfig For Interface:{0}", m_AdInterfaceName);
        return;
    }
    for (const AdConfigPtr& row : rows) {
        AdHandler* handler = AdsMgr::S()->CreateAdHandler(row);
        if (!handler) continue;
        // The unit is linked and listed before the hook sees it, so it stays in the slot's list
        // even if the subclass finds no waterfall for it.
        handler->SetAdInterface(*this);
        m_AdHandler.push_back(handler);
        ProcessNewAdHandler(*handler);
    }
    AfterAdHandlerInit();
    AdHandler::Rank(m_AdHandler);
}

bool AdInterface::IsHeldBackByPacing() const {
    // Only interstitials are paced. While pacing holds them back, the slot counts as not ready
    // even with ads loaded.
    return m_AdType == AdType::Interstitial && !AdsAnalysisMgr::S()->IsInterAvailable();
}

bool AdInterface::HasReadyHandler() const {
    return std::ranges::any_of(m_AdHandler, &AdHandler::isAdReady);
}

bool AdInterface::isAdReady() const {
    if (IsHeldBackByPacing()) return false;
    const bool isReady = HasReadyHandler();
    DataAnalysisMgr::S()->CustomEventWithAppsflyer(DataAnalysisDefine::AD_GET_STATE_KEY, ToText(isReady));
    return isReady;
}

bool AdInterface::isAdStateReady() const {
    return !IsHeldBackByPacing() && HasReadyHandler();
}

void AdInterface::CheckAdState() {
    const bool isReady = isAdStateReady();
    // The new state is stored before the event is raised, so a handler that calls CheckAdState
    // again does not set off the same change twice. The state starts as false, so the first event
    // can only report true.
    if (std::exchange(m_PreAdState, isReady) != isReady) On_AdStateUpdateEvent(isReady);
}

bool AdInterface::CheckIsAdReady(std::string_view platform) const {
    const std::string wanted = TextUtil::ToLower(platform);
    return std::ranges::any_of(m_AdHandler, [&wanted](const AdHandler* handler) {
        // The argument's case does not matter, but the row's adPlatform is compared as it stands
        // and matches only in lower case. Pacing is not considered here.
        return handler->adConfig()->adPlatform == wanted && handler->isAdReady();
    });
}

AdHandler* AdInterface::GetAdHandlerByPlatform(std::string_view platform) const {
    // The list runs from the highest eCPM down, so searching from its end finds the lowest-ranked
    // match.
    const auto found = std::find_if(m_AdHandler.rbegin(), m_AdHandler.rend(), [platform](const AdHandler* handler) {
        return handler->adAdapter()->adPlatform() == platform;
    });
    return found == m_AdHandler.rend() ? nullptr : *found;
}

void AdInterface::setAdEventListener(IAdInterfaceEventListener* listener) {
    // There is room for one listener: a new one silently replaces the old, and the logger's
    // placement changes with it.
    m_EventListener = listener;
    m_AdLogger.adPlacement = listener ? listener->adPlacementID() : std::string();
}

void AdInterface::RemoveListener(const IAdInterfaceEventListener& listener) {
    // If display B has replaced display A, a late call from A leaves B and its placement in the
    // logger untouched.
    if (m_EventListener == &listener) setAdEventListener(nullptr);
}

void AdInterface::OnAdLoad(const TDAdConfig& row) {
    m_AdLogger.Log(ADLabelDefine::LOADED_SUCCESS);
    m_AdLogger.LogFill(row);
    if (m_EventListener) m_EventListener->OnAdLoadEvent();
}

void AdInterface::OnAdLoadFailed() {
    m_AdLogger.Log(ADLabelDefine::LOADED_FAILED);
    if (m_EventListener) m_EventListener->OnAdLoadFailedEvent();
    PreLoadAd();
}

void AdInterface::OnAdOpen() const {
    m_AdLogger.Log(ADLabelDefine::IMPRESSION);
}

void AdInterface::OnAdClose(const TDAdConfig& row) {
    // Cleared before the listener is told, because it may show this slot's next ad from within its
    // close event.
    m_IsShowing = false;
    const bool isVideo = m_AdType == AdType::RewardedVideo;
    // The reward has to be reported before the close to count, since m_HasReward is read here.
    if (isVideo) m_AdLogger.Log(m_HasReward ? ADLabelDefine::REWARD : ADLabelDefine::ABANDON);
    // A video is logged only if it earned its reward, an interstitial at every close, and other
    // types not at all.
    if (isVideo ? m_HasReward : m_AdType == AdType::Interstitial) m_AdLogger.LogIPU(row);
    if (m_EventListener) m_EventListener->OnAdCloseEvent();
    PreLoadAd();
}

void AdInterface::OnAdReward() {
    m_HasReward = true;
    if (m_EventListener) m_EventListener->OnAdRewardEvent();
}

void AdInterface::OnOffwallClose(const std::string& rewardID, double count) {
    if (m_EventListener) m_EventListener->OnOffwallCloseEvent(rewardID, count);
}

}  // namespace Zeb
