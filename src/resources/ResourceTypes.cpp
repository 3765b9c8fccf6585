#include "resources/ResourceTypes.h"

#include "resources/ProjectPathConfig.h"
#include "resources/serialize/SaveConfig.h"

namespace Zeb {

void RegisterResourceTypes() {
    SettingsAsset::Register<ProjectPathConfig, SaveConfig>();
}

}  // namespace Zeb
