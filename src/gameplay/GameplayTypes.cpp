#include "gameplay/GameplayTypes.h"

#include "engine/system/Factory.h"
#include "gameplay/economy/UpgradeHandler.h"

namespace Zeb {

void RegisterGameplayTypes() {
    Factory<UpgradeHandler>::Register<CutPriceHandler, CriticalChanceHandler, CriticalRateHandler, OfflineTimeHandler,
                                      AutoCutSpeedHandler>();
}

}  // namespace Zeb
