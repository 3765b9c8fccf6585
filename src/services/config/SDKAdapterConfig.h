#pragma once

#include <string>

#include "core/Prelude.h"
#include "engine/scene/Fields.h"

namespace Zeb {

/// Base of the settings of one outside service.
struct SDKAdapterConfig {
    static void Describe(Fields<SDKAdapterConfig>& fields);

    virtual ~SDKAdapterConfig() = default;

    /// The full name under which `Factory<ISDKAdapter>` knows the service's adapter; empty when it has none.
    virtual std::string adapterClassName() const { return {}; }

    bool isEnable = true;
    bool isDebugMode = false;
    int priority = 1;
};

}  // namespace Zeb
