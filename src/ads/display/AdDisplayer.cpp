/*
 * Carries one full-screen ad request from the builder to its callback. Show opens the panel, which
 * keeps its own copy of the request and checks the placement's row, enable flag and interval
 * before ShowAD tries the slot at m_AdIndex. A slot that is not ready may be waited for, and its
 * load events lead back into ShowAD until an ad shows or the timer ends the wait. Finish only
 * drops the slot and timer and raises a flag; Update then closes the panel, and OnClose hands over
 * the results gathered in the flags.
 */
#include "ads/display/AdDisplayer.h"

#include "ads/AdsMgr.h"
#include "ads/analysis/AdsAnalysisMgr.h"
#include "ads/display/AdPlacement.h"
#include "ads/display/LoadingSpin.h"
#include "core/log/Log.h"
#include "core/time/Timer.h"
#include "engine/widgets/graphics/Image.h"
#include "services/analytics/AppsFlyerTrackerCallbacks.h"
#include "services/analytics/DataAnalysisMgr.h"
#include "tables/service/TDAdPlacementTable.h"
#include "ui/panels/UIMgr.h"

namespace Zeb {
namespace {

using Request = AdDisplayer::AdDisplayerBuilder;

}  // namespace

Request& Request::SetPlacementID(std::string_view id) {
    m_PlacementID = id;
    return *this;
}

Request& Request::SetRewardID(std::string_view id) {
    m_RewardID = id;
    return *this;
}

Request& Request::SetOnAdShowResultCallback(AdShowResultDelegate callback) {
    m_OnAdShowResultCallback = std::move(callback);
    return *this;
}

void Request::Show(std::string_view tag) {
    // The first slot decides alone: a row with an empty adInterface0 is turned away even if
    // adInterface1 is filled. The panel never opens then, so no callback comes.
    if (GetAdInterfaceName(0).empty()) {
        Log::e("Invalid First AD PlacementID.");
        return;
    }
    m_AdTag = tag;
    UIMgr::S()->OpenTopPanel(SDKUI::AdDisplayer, nullptr, EventArgs::Of(*this));
}

std::shared_ptr<const TDAdPlacement> Request::placementData() const {
    return m_PlacementID.empty() ? nullptr : TDAdPlacementTable::GetData(m_PlacementID);
}

std::string Request::GetAdInterfaceName(int index) const {
    const auto row = placementData();
    // The row is tested first because the return below dereferences it. An index of -1 or 2 gives
    // an empty name, which the panel reads as "no further slot".
    if (!row || index < 0 || index >= GetAdInterfaceCount()) return {};
    return index == 0 ? row->adInterface0 : row->adInterface1;
}

void Request::CustomAdTag(std::string_view state) const {
    if (m_AdTag.empty()) return;
    // Tag "Shop" with state "request" is sent as "Shop-request". Once an ad shows, the state is
    // the slot's index, such as "Shop-0".
    DataAnalysisMgr::S()->CustomEventWithAppsflyer(DataAnalysisDefine::AD_DISPLAY, Format("{0}-{1}", m_AdTag, state));
}

void AdDisplayer::Describe(Fields<AdDisplayer>& fields) {
    fields.Inherit<AbstractPanel>();
    fields.Add("m_LoadingRoot", &AdDisplayer::m_LoadingRoot);
    fields.Add("m_MaskImg", &AdDisplayer::m_MaskImg);
}

std::string AdDisplayer::adPlacementID() const {
    return m_Placement ? m_Placement->data().id : std::string();
}

std::string AdDisplayer::currentAdName() const {
    return m_Builder ? m_Builder->GetAdInterfaceName(m_AdIndex) : std::string();
}

void AdDisplayer::OnOpen() {
    m_LoadingRoot->SetActive(false);
    m_MaskImg->SetEnabled(false);
}

void AdDisplayer::OnPanelOpen(const EventArgs& args) {
    // Results and wait state are reset on each opening, so that nothing from an earlier display
    // reaches this request's callback.
    m_IsFinish = m_IsShowSuccess = m_IsRewardSuccess = m_IsAdOnScreen = m_HasWaited = false;
    m_AdIndex = 0;
    const auto* request = args.Find<Request>(0);
    m_Builder = request ? std::optional(*request) : std::nullopt;
    const auto row = request ? request->placementData() : nullptr;
    m_Placement = row ? AdsMgr::S()->GetAdPlacement(row->id) : nullptr;
    if (!m_Placement) return Finish();
    if (!m_Placement->data().isEnable) {
        // With rewardWhenDisable set, a disabled placement reports both shown and rewarded without
        // any ad, so the caller grants the reward as if one had been watched.
        m_IsShowSuccess = m_IsRewardSuccess = m_Placement->data().rewardWhenDisable;
        return Finish();
    }
    if (!m_Placement->IsTimeShowAble()) return Finish();

    OpenDependPanel(EngineUI::MaskPanel, -1);
    m_Builder->CustomAdTag("request");
    DataAnalysisMgr::S()->CustomEventWithAppsflyer(DataAnalysisDefine::W_AD_TRIGGER, {},
                                                   EventParams{{std::string(DataAnalysisDefine::AD_SDK_ITEM_ID), "1"}});
    ShowAD();
}

void AdDisplayer::Update() {
    // The exchange clears the flag before closing, so one Finish leads to one close. Closing here
    // rather than in Finish keeps the panel open while OnPanelOpen or a slot's event is still
    // running.
    if (std::exchange(m_IsFinish, false)) CloseSelfPanel();
}

void AdDisplayer::OnClose() {
    Detach();
    // The request is moved out before its callback runs, so a second OnClose finds nothing to
    // report and the callback cannot come twice.
    if (const auto request = std::exchange(m_Builder, std::nullopt)) {
        request->onAdShowResultCallback()(m_IsShowSuccess, m_IsRewardSuccess, request->rewardID());
    }
}

void AdDisplayer::BeforDestroy() {
    // The slot holds a plain pointer to its listener. Leaving it here as well covers a panel that
    // is destroyed without having been closed.
    ListenTo(nullptr);
    AbstractPanel::BeforDestroy();
}

void AdDisplayer::ShowAD() {
    // The slot's other units go on loading while one of them shows.
    if (m_IsFinish || m_IsAdOnScreen) return;
    if (m_AdIndex >= Request::GetAdInterfaceCount()) m_Builder->CustomAdTag("failed");
    const std::string slotName = currentAdName();
    // Each false from ShowFullAd ends the display; a true means that an ad is on screen or that a
    // wait is running.
    if (slotName.empty() || !ShowFullAd(slotName)) Finish();
}

bool AdDisplayer::ShowFullAd(const std::string& slotName) {
    AdInterface* slot = AdsMgr::S()->GetAdInterface(slotName);
    if (!slot) {
        Log::e("Not Find ADInterface:{0}", slotName);
        return false;
    }
    // Waiting on it would take the slot's events from the display whose ad is showing, which then never ends.
    if (slot->isShowing()) return false;
    if (slot->isAdStateReady()) return ShowReadyAd(*slot);

    // The wait starts on the first miss only. Later load events come back here with the timer
    // still running, so they just listen and ask again; after the time is up the timer is -1 and
    // the next line gives up.
    if (!m_HasWaited && m_Placement->data().maxWaitTime > 0) StartWaitAdLoading();
    if (m_WaitTimer <= 0) return false;
    ListenTo(slot);
    slot->PreLoadAd();
    return true;
}

bool AdDisplayer::ShowReadyAd(AdInterface& slot) {
    CancelWaitAdLoading();
    if (slot.adType() == AdType::Interstitial) {
        // An interstitial reports no reward; showing it is all that is asked.
        if (m_AdIndex == 0) m_IsRewardSuccess = true;
        AdsAnalysisMgr::S()->AddInterShowCount();
    }
    // The flags, the placement's show time and the listener are set only after the slot has
    // accepted, so a failed show does not use up the placement's interval.
    if (!slot.ShowAd(m_Builder->rewardID())) return false;
    m_IsShowSuccess = m_IsAdOnScreen = true;
    m_Builder->CustomAdTag(std::to_string(m_AdIndex));
    ListenTo(&slot);
    m_Placement->RecordShowTime();
    DataAnalysisMgr::S()->CustomEventWithDate(DataAnalysisDefine::AD_SHOW_COUNT, "0", true);
    return true;
}

void AdDisplayer::OnAdRewardEvent() {
    m_IsRewardSuccess = true;
    AdsAnalysisMgr::S()->AddRewardShowCount();
}

void AdDisplayer::OnAdCloseEvent() {
    DataAnalysisMgr::S()->CustomEventWithDate(DataAnalysisDefine::AD_SHOW_COUNT, "1", true);
    m_MaskImg->SetEnabled(true);
    // This has to be cleared before ShowAD below, which returns at once while an ad counts as on
    // screen.
    m_IsAdOnScreen = false;
    // From 0 to 1 this selects the second slot; from 1 to 2 currentAdName is empty and the display
    // ends. The second slot may still wait for loading, but only if the first did not.
    ++m_AdIndex;
    if (IsSecondInterstitialDue()) {
        ShowAD();
    } else {
        Finish();
    }
}

bool AdDisplayer::IsSecondInterstitialDue() const {
    const std::string slotName = currentAdName();
    return !slotName.empty() && AdsMgr::S()->GetAdInterface(slotName) &&
           AppsFlyerTrackerCallbacks::IsNonOrganicUser() && AdsAnalysisMgr::S()->IsSecInterAvaliable();
}

void AdDisplayer::Finish() {
    m_IsFinish = true;
    Detach();
}

void AdDisplayer::Detach() {
    CancelWaitAdLoading();
    ListenTo(nullptr);
}

void AdDisplayer::ListenTo(AdInterface* slot) {
    // RemoveListener has no effect if another display has taken the slot over, so letting go late
    // cannot cut that display off.
    if (m_AdInterface) m_AdInterface->RemoveListener(*this);
    m_AdInterface = slot;
    if (slot) slot->setAdEventListener(this);
}

void AdDisplayer::StartWaitAdLoading() {
    m_HasWaited = true;
    const auto seconds = static_cast<float>(m_Placement->data().maxWaitTime);
    m_WaitTimer = Timer::S()->Post2Really(Bind(this, &AdDisplayer::OnWaitTimeUp), seconds);
    m_LoadingRoot->SetActive(true);
    m_Spin = StartLoadingSpin(m_LoadingRoot->transform());
}

void AdDisplayer::CancelWaitAdLoading() {
    // A positive id means that a wait is running. Thanks to this test, Detach and ShowReadyAd can
    // call this whether or not there was one.
    if (m_WaitTimer <= 0) return;
    Timer::Cancel(std::exchange(m_WaitTimer, -1));
    m_Spin.Kill();
    if (m_LoadingRoot) m_LoadingRoot->SetActive(false);
}

void AdDisplayer::OnWaitTimeUp() {
    CancelWaitAdLoading();
    // One last try with the same index: an ad that is ready by now is still shown, otherwise
    // m_HasWaited prevents a new wait and the display finishes.
    ShowAD();
}

}  // namespace Zeb
