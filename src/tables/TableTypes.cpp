/*
 * Registers the settings asset types, so far only the application's configuration.
 */
#include "tables/TableTypes.h"

#include "tables/config/AppConfig.h"

namespace Zeb {

void RegisterTableTypes() {
    SettingsAsset::Register<AppConfig>();
}

}  // namespace Zeb
