/*
 * Puts the game's own guide directives in place before the tutorial's track starts, so that the
 * track can use them.
 */
#include "app/GuideModule.h"

#include "gameplay/guide/GameGuide.h"
#include "tables/config/AppConfig.h"
#include "tutorial/GuideMgr.h"

namespace Zeb {

void GuideModule::StartGuide() {
    if (!AppConfig::S()->isGuideActive()) return;
    RegisterGameGuideDirectives();
    GuideMgr::S()->StartGuideTrack();
}

}  // namespace Zeb
