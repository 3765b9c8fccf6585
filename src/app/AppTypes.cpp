/*
 * Registers the program's types by calling one function per area in turn, from the engine and
 * platform through to the screens.
 */
#include "app/AppTypes.h"

#include "ads/AdTypes.h"
#include "app/ApplicationMgr.h"
#include "core/CoreTypes.h"
#include "engine/EngineTypes.h"
#include "gameplay/GameplayTypes.h"
#include "platform/PlatformTypes.h"
#include "resources/ResourceTypes.h"
#include "screens/ScreenTypes.h"
#include "services/ServiceTypes.h"
#include "tables/TableTypes.h"
#include "tutorial/TutorialTypes.h"
#include "ui/UITypes.h"

namespace Zeb {

void RegisterAllTypes() {
    Engine::RegisterEngineTypes();
    Platform::RegisterPlatformTypes();
    RegisterCoreTypes();
    RegisterResourceTypes();
    RegisterTableTypes();
    RegisterUITypes();
    RegisterServiceTypes();
    RegisterAdTypes();
    RegisterTutorialTypes();
    RegisterGameplayTypes();
    RegisterScreenTypes();
    // AppLoader is declared in ApplicationMgr.h, so the application layer registers it here
    // itself.
    RegisterComponents<AppLoader>();
}

}  // namespace Zeb
