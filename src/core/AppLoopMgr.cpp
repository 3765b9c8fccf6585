/*
 * Runs `onUpdate` every frame; an empty one would log an error.
 */
#include "core/AppLoopMgr.h"

#include "core/ERunner.h"

namespace Zeb {

void AppLoopMgr::Update() {
    if (onUpdate) ERunner::Run(onUpdate);
}

}  // namespace Zeb
