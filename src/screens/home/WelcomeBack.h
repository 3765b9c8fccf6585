#pragma once

#include "core/Prelude.h"
#include "engine/system/Handle.h"

namespace Zeb {

/// What greets a player who has been away: an interstitial after a while, and the offline earnings after a longer one.
/// Each waits a moment for its ad to load.
class WelcomeBack final : public Trackable {
public:
    void OnResume();
    /// Counts the time away that the player's data has just found as owed, and sees to it that what is owed is offered.
    void DoCheck();

private:
    void Check4ShowOfflineBouns(int tick);
    void DoCheckShowOfflineInter();
    void Check4ShowOfflineInterAD(int tick);

    int m_TimerID = -1;
    int m_OfflineInterTimerID = -1;
};

}  // namespace Zeb
