/*
 * Drives an ad unit through its states and passes each step on to its slot and to analytics. The
 * usual path of a full-screen unit is NONE, Loading, Loaded, Showing and back to NONE, moved along
 * by PreLoadAd, ShowAd and the network's HandleOn calls. A failure leads to Failed, and a timer
 * later returns the unit to NONE and asks the slot to preload. The row, adapter and slot must all
 * be set before these calls, which use them unchecked.
 */
#include "ads/units/AdHandler.h"

#include <algorithm>
#include <exception>
#include <map>

#include "ads/units/AbstractAdsAdapter.h"
#include "core/helpers/TextUtil.h"
#include "core/log/Log.h"
#include "core/time/Timer.h"
#include "services/analytics/DataAnalysisMgr.h"
#include "tables/service/TDAdConfigTable.h"

namespace Zeb {
namespace {

/// An empty inventory and a bad connection are everyday failures, and say nothing of the network's health.
bool CheckIsSeriousFailedError(const std::string& message) {
    // Matches by substring in lower case: "No fill" and "Network error" are not serious, "Invalid
    // request" is, and an empty message is not.
    const std::string text = TextUtil::ToLower(message);
    return !text.empty() && text.find("fill") == std::string::npos && text.find("net") == std::string::npos;
}

EventParams ParametersOf(const TDAdConfig& row) {
    using namespace DataAnalysisDefine;
    EventParams parameters;
    parameters.emplace_back(AF_PID, row.unitID);
    parameters.emplace_back(AF_SDK_NAME, std::to_string(PlatformIndexOf(row.adPlatform)));
    parameters.emplace_back(AF_SDK_ECPM, std::to_string(row.ecpm == 0 ? 1 : row.ecpm));
    parameters.emplace_back(AF_AD_CLICK_TYPE, std::to_string(row.adType));
    return parameters;
}

}  // namespace

AdHandler::PlatformAdHandlerState& AdHandler::PlatformAdHandlerState::Of(const TDAdConfig& row) {
    // The first lookup creates an enabled entry. References into a std::map survive later
    // insertions, so callers and the timer in Pause can hold on to it.
    return Immortal<std::map<std::string, PlatformAdHandlerState>>()[Format("{0}-{1}", row.adPlatform, row.adType)];
}

void AdHandler::PlatformAdHandlerState::Pause() {
    constexpr float PAUSE_SECONDS = 35;
    // Only the call that finds it enabled starts the timer, so ten failures in a row still give
    // one pause of 35 seconds.
    if (std::exchange(m_IsEnable, false)) Timer::S()->Post2Really([this] { m_IsEnable = true; }, PAUSE_SECONDS);
}

void AdHandler::Rank(std::vector<AdHandler*>& handlers) {
    // The sort has to be stable to keep equal units in their given order.
    std::ranges::stable_sort(handlers, std::greater{}, &AdHandler::ecpm);
}

void AdHandler::SetAdConfig(AdConfigPtr row) {
    m_Config = std::move(row);
    // A new row starts again with the initial wait, which setAdConfig leaves alone.
    m_FailedWaitDuration = AdInterface::AD_FAILED_WAIT_DURATION;
}

int AdHandler::ecpm() const {
    return m_Config->ecpm + m_Adapter->adPlatformScore();
}

bool AdHandler::isAdPlatformEnable() const {
    return PlatformAdHandlerState::Of(*m_Config).isEnable();
}

std::string AdHandler::ToString() const {
    return m_Config->id;
}

void AdHandler::SetAdStateFailed() {
    m_AdState = AdState::Failed;
    // Without this, the timer of an earlier failure could end the new rest too soon.
    Timer::Cancel(m_ResetTimer);
    m_ResetTimer =
        Timer::S()->Post2Really(Bind(this, &AdHandler::ResetAdState), static_cast<float>(m_FailedWaitDuration));
}

void AdHandler::ResetAdState() {
    m_ResetTimer = -1;
    // The unit may have left Failed while the timer ran, and such a state is kept; the slot is
    // asked to preload either way.
    if (m_AdState == AdState::Failed) m_AdState = AdState::NONE;
    m_AdInterface->PreLoadAd();
}

void AdHandler::HandleOnAdLoaded() {
    // After one success the unit rests for its own time when it fails, such as 30 seconds for a
    // banner that keeps the default.
    m_FailedWaitDuration = failedWaitDuration();
    m_AdState = AdState::Loaded;
    m_AdInterface->OnAdLoad(*m_Config);
    Report(DataAnalysisDefine::AF_AD_FILL);
}

void AdHandler::HandleOnAdFailedToLoad(const std::string& message) {
    try {
        if (CheckIsSeriousFailedError(message)) PlatformAdHandlerState::Of(*m_Config).Pause();
        Log::w("AD-AdLoadFailed:{0}-{1}", m_Config->id, message);
    } catch (const std::exception& failure) {
        // Only the report is lost: the unit must still back off, or its slot would wait on it for ever.
        Log::i("AD-LoadFailed {0}", failure.what());
    }
    // The slot is told last, when this unit is already Failed and cleaned.
    SetAdStateFailed();
    DoCleanAd();
    m_AdInterface->OnAdLoadFailed();
}

void AdHandler::HandleOnAdOpened() {
    m_AdInterface->OnAdOpen();
    Report(DataAnalysisDefine::AF_AD_IMP);
}

void AdHandler::HandleOnAdClosed() {
    // A unit under frequency control rests as if it had failed; any other returns to NONE, the
    // only state from which a full-screen unit preloads.
    if (isFrquencyControl()) {
        SetAdStateFailed();
    } else {
        m_AdState = AdState::NONE;
    }
    Report(DataAnalysisDefine::AF_AD_CLOSE);
    m_AdInterface->OnAdClose(*m_Config);
    DoCleanAd();
}

void AdHandler::HandleOnAdRewarded() {
    m_AdInterface->OnAdReward();
    Report(DataAnalysisDefine::AF_AD_REWARD);
}

void AdHandler::HandleOnOffwallBack(const std::string& rewardID, double count) {
    m_AdInterface->OnOffwallClose(rewardID, count);
}

void AdHandler::HandleOnAdClick() {
    Report(DataAnalysisDefine::AF_AD_CLICK);
}

float AdHandler::value() const {
    constexpr float IMPRESSIONS_PER_ECPM = 1000;
    // eCPM is the revenue of a thousand impressions, so a row with 2500 counts as 2.5 for one. The
    // adapter's score plays no part.
    return static_cast<float>(m_Config->ecpm) / IMPRESSIONS_PER_ECPM;
}

void AdHandler::Report(std::string_view event) const {
    DataAnalysisMgr::S()->CustomValueEvent(event, value(), {}, ParametersOf(*m_Config));
}

void AdHandler::ReportShow(std::string_view event) const {
    DataAnalysisMgr::S()->CustomValueEvent("AD-Value", value());
    Report(event);
}

bool AdBannerHandler::ShowAd() {
    if (m_IsShowing || adState() == AdState::Failed) return false;
    // m_IsShowing was false on entry, so a refused show still returns true if DoShowAd set the
    // flag itself.
    if (!DoShowAd()) return m_IsShowing;
    ReportShow("ADShow");
    m_IsShowing = true;
    return true;
}

void AdBannerHandler::RefreshAd() {
    if (m_IsShowing) DoRefreshAd();
}

void AdBannerHandler::HideAd() {
    // The exchange makes a second HideAd do nothing.
    if (std::exchange(m_IsShowing, false)) DoHideAd();
}

bool AdFullScreenHandler::ShowAd() {
    if (!isAdReady() || adState() != AdState::Loaded) return false;
    // Likewise, a false result counts as shown if the state has already become Showing, and then
    // no show is reported here.
    if (!DoShowAd()) return adState() == AdState::Showing;
    ReportShow(DataAnalysisDefine::AF_AD_SHOW);
    setAdState(AdState::Showing);
    return true;
}

bool AdFullScreenHandler::PreLoadAd() {
    // DoPreLoadAd stands last, so the network is asked only by an idle unit with a unit ID, and
    // never while a load is under way.
    if (adState() != AdState::NONE || adConfig()->unitID.empty() || !DoPreLoadAd()) return false;
    // Set after DoPreLoadAd returns, so the network's answer has to come later than that call, or
    // its state would be overwritten.
    setAdState(AdState::Loading);
    adInterface().OnAdRequest(*adConfig());
    Report("ADRequest");
    return true;
}

}  // namespace Zeb
