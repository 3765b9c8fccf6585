#include "app/GuideModule.h"

#include "tables/config/AppConfig.h"
#include "tutorial/GuideMgr.h"

namespace Zeb {

void GuideModule::StartGuide() {
    if (!AppConfig::S()->isGuideActive()) return;
    GuideMgr::S()->StartGuideTrack();
}

}  // namespace Zeb
