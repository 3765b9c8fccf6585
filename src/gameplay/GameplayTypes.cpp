/*
 * Makes the gameplay classes known to the engine in a single call. Scene components go through
 * RegisterComponents, while upgrade handlers and button updaters go into a Factory of their own
 * base class. The classes are passed as template arguments, so a new one needs both its header
 * above and its name in the list that suits its base.
 */
#include "gameplay/GameplayTypes.h"

#include "engine/system/Factory.h"
#include "gameplay/CameraControl.h"
#include "gameplay/GameplayMgr.h"
#include "gameplay/conveyor/FruitManager.h"
#include "gameplay/conveyor/RoadManager.h"
#include "gameplay/cutting/Fruit.h"
#include "gameplay/cutting/FruitItemRootObj.h"
#include "gameplay/cutting/KnifeControl.h"
#include "gameplay/cutting/RaycastCutControl.h"
#include "gameplay/economy/UpgradeHandler.h"
#include "gameplay/effects/EffectControl.h"
#include "gameplay/effects/ParticleCtrller.h"
#include "gameplay/guide/TapHandPanel.h"
#include "gameplay/shop/ButtonUpdater.h"
#include "gameplay/shop/ItemButton.h"
#include "gameplay/shop/UpgradeButton.h"
#include "gameplay/shop/UpgradeTableControl.h"
#include "gameplay/toolkit/AutoDisableBehaviour.h"
#include "gameplay/toolkit/ModelShow3D.h"
#include "gameplay/toolkit/Movers.h"
#include "gameplay/toolkit/RaycastArea.h"
#include "gameplay/toolkit/Spawners.h"
#include "gameplay/toolkit/WorldMgr.h"

namespace Zeb {

void RegisterGameplayTypes() {
    // GameplayRoot is declared in GameplayMgr.h. The manager itself is a module and not a
    // component, so it is not listed.
    RegisterComponents<GameplayRoot, SimulationMgr, CameraControl, KnifeControl, RaycastCutControl, Fruit,
                       FruitItemRootObj, FruitManager, RoadManager, EffectControl, ParticleCtrller>();
    RegisterComponents<AutoDisableBehaviour, FollowTarget, RotateForever, ObjectMove, CollisionEnterCreate,
                       DesGameObject, ModelShow3D, RaycastArea, WorldMgr, WorldRoot>();
    // The base class selects the factory: what is registered here is not found through
    // Factory<ButtonUpdater>.
    Factory<UpgradeHandler>::Register<CutPriceHandler, CriticalChanceHandler, CriticalRateHandler, OfflineTimeHandler,
                                      AutoCutSpeedHandler>();
    Factory<ButtonUpdater>::Register<ButtonUpdater_Proper, ButtonUpdater_Fruit, ButtonUpdater_Weapon>();
    RegisterComponents<UpgradeTableControl, UpgradeButton, FruitButton, WeaponButton>();
    RegisterComponents<TapHandPanel>();
}

}  // namespace Zeb
