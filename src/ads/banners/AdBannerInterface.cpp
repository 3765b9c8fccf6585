/*
 * Picks the first banner unit that has not failed, shows it, and keeps two timers running from its
 * latest request: one to refresh it and one to catch a load that stalls. Both timers, and a
 * reported load failure, lead back to SelectAd2Show, which either keeps the current unit or swaps
 * it. Hiding the slot drops the unit and cancels both timers.
 */
#include "ads/banners/AdBannerInterface.h"

#include <algorithm>

#include "ads/units/AdHandler.h"
#include "core/time/Timer.h"
#include "engine/system/Clock.h"

namespace Zeb {
namespace {

/// A little more than the refresh duration, so that the tick surely finds that to be over.
constexpr float REFRESH_TICK_SECONDS = AdBannerInterface::REFRESH_DURATION + 1;
constexpr float LONGEST_LOAD_SECONDS = 5;

}  // namespace

bool AdBannerInterface::ShowAd(const std::string& /*rewardID*/) {
    if (m_IsBannerShow) return false;
    SelectAd2Show();
    m_IsBannerShow = true;
    return true;
}

void AdBannerInterface::HideAd() {
    if (!std::exchange(m_IsBannerShow, false)) return;
    // With the pointer cleared, the next ShowAd treats even the same unit as new, and so preloads,
    // places and shows it again.
    if (m_CurrentHandler) std::exchange(m_CurrentHandler, nullptr)->HideAd();
    CancelTimers();
}

void AdBannerInterface::SyncAdPosition() {
    if (m_CurrentHandler) m_CurrentHandler->SyncAdPosition();
}

void AdBannerInterface::OnAdLoadFailed() {
    AdInterface::OnAdLoadFailed();
    // A hidden slot must not bring up a replacement, so a failure leads to a new choice only while
    // the banner is shown.
    if (m_IsBannerShow) SelectAd2Show();
}

void AdBannerInterface::SelectAd2Show() {
    // The search starts at the front each time, so an earlier unit that has left the failed state
    // takes over from the current one.
    const auto best = std::ranges::find_if(GetHandlerList(),
                                           [](const AdHandler* unit) { return unit->adState() != AdState::Failed; });
    AdHandler* candidate = best == GetHandlerList().end() ? nullptr : *best;
    if (candidate == m_CurrentHandler) {
        // Selection can also be triggered by a failure well within the 30 seconds. A unit that
        // stays current is then left alone: a call at 12 seconds requests nothing, one at 31 does.
        if (candidate && Clock::realTime() - m_RefreshTime >= REFRESH_DURATION) RefreshCurrentAd();
        return;
    }

    if (m_CurrentHandler) m_CurrentHandler->HideAd();
    m_CurrentHandler = candidate;
    if (!candidate) return;
    // The unit is preloaded and placed before it is shown, and the refresh comes last because it
    // also starts the timers for this unit.
    candidate->PreLoadAd();
    candidate->SyncAdPosition();
    candidate->ShowAd();
    RefreshCurrentAd();
}

void AdBannerInterface::RefreshCurrentAd() {
    m_CurrentHandler->RefreshAd();
    m_RefreshTime = Clock::realTime();
    StartCheckTimeTick();
}

void AdBannerInterface::StartCheckTimeTick() {
    // Both timers count from the latest request: after one at second 0, the stall check is due at
    // 5 and the refresh at 31.
    CancelTimers();
    Timer& timer = *Timer::S();
    m_RefreshTickTimer = timer.Post2Really(Bind(this, &AdBannerInterface::OnRefreshTimeTick), REFRESH_TICK_SECONDS);
    m_CheckTickTimer =
        timer.Post2Really(Bind(this, &AdBannerInterface::OnCheckCurrentAdStateTick), LONGEST_LOAD_SECONDS);
}

void AdBannerInterface::CancelTimers() {
    Timer::Cancel(std::exchange(m_RefreshTickTimer, -1));
    Timer::Cancel(std::exchange(m_CheckTickTimer, -1));
}

void AdBannerInterface::OnRefreshTimeTick() {
    // This timer has fired, so its id is dropped before the selection can reach CancelTimers.
    m_RefreshTickTimer = -1;
    SelectAd2Show();
}

void AdBannerInterface::OnCheckCurrentAdStateTick() {
    m_CheckTickTimer = -1;
    if (!m_CurrentHandler || m_CurrentHandler->adState() != AdState::Loading) return;
    m_CurrentHandler->HideAd();
    // Without the failed state, the selection below would find the same stalled unit again and
    // keep it.
    m_CurrentHandler->SetAdStateFailed();
    SelectAd2Show();
}

}  // namespace Zeb
