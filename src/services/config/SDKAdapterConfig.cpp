/*
 * Lists the settings common to the service sections, which take them over through
 * fields.Inherit<SDKAdapterConfig>().
 */
#include "services/config/SDKAdapterConfig.h"

namespace Zeb {

void SDKAdapterConfig::Describe(Fields<SDKAdapterConfig>& fields) {
    fields.Add("isEnable", &SDKAdapterConfig::isEnable);
    fields.Add("isDebugMode", &SDKAdapterConfig::isDebugMode);
    fields.Add("priority", &SDKAdapterConfig::priority);
}

}  // namespace Zeb
