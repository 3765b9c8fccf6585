#include "resources/ResourceTypes.h"

#include "resources/ProjectPathConfig.h"

namespace Zeb {

void RegisterResourceTypes() {
    SettingsAsset::Register<ProjectPathConfig>();
}

}  // namespace Zeb
