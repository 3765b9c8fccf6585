#pragma once

#include "services/config/SDKAdapterConfig.h"

namespace Zeb {

class SDKConfig;

/// What stands between the game and one outside service. Those that the settings name are registered with
/// `Factory<ISDKAdapter>`. Interfaces derive from it virtually, so that they combine with AbstractSDKAdapter.
class ISDKAdapter {
public:
    virtual ~ISDKAdapter() = default;

    virtual int GetPriorityScore() const = 0;
    /// True when the adapter is ready for use. `adapterConfig` is its own section of `config`, if it has one.
    virtual bool InitWithConfig(const SDKConfig& config, const SDKAdapterConfig* adapterConfig) = 0;
};

/// An adapter that remembers the section it was started with.
class AbstractSDKAdapter : public virtual ISDKAdapter {
public:
    int GetPriorityScore() const override { return m_AdapterConfig ? m_AdapterConfig->priority : 0; }

    bool InitWithConfig(const SDKConfig& config, const SDKAdapterConfig* adapterConfig) override {
        m_AdapterConfig = adapterConfig;
        return DoAdapterInit(config, adapterConfig);
    }

protected:
    virtual bool DoAdapterInit(const SDKConfig& /*config*/, const SDKAdapterConfig* /*adapterConfig*/) { return true; }

    const SDKAdapterConfig* m_AdapterConfig = nullptr;
};

}  // namespace Zeb
