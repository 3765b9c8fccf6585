#pragma once

#include <functional>
#include <memory>
#include <string>

#include "ads/units/AdHandler.h"
#include "services/AbstractSDKAdapter.h"

namespace Zeb {

/// Makes the units of one ad network.
class IAdAdapter {
public:
    virtual ~IAdAdapter() = default;

    /// The name that the ad table's AdPlatform column uses.
    virtual std::string adPlatform() const = 0;
    /// Added to the eCPM of its units when they are ranked.
    virtual int adPlatformScore() const = 0;
    /// Its place in the order of registration.
    virtual int platformIndex() const = 0;
    virtual void setPlatformIndex(int index) = 0;

    /// Each gives a new unit without a row, or null when the network has none of that kind.
    virtual std::unique_ptr<AdHandler> CreateBannerHandler() = 0;
    virtual std::unique_ptr<AdHandler> CreateInterstitialHandler() = 0;
    virtual std::unique_ptr<AdHandler> CreateRewardVideoHandler() = 0;
    virtual std::unique_ptr<AdHandler> CreateNativeAdHandler() = 0;
    virtual std::unique_ptr<AdHandler> CreateAppWallHandler() = 0;
    /// Once, when the ad tables are loaded.
    virtual void InitWithData() = 0;
};

/// A network without any ads, to derive from.
class AbstractAdsAdapter : public AbstractSDKAdapter, public IAdAdapter {
public:
    std::string adPlatform() const override { return {}; }
    int adPlatformScore() const override { return 0; }
    int platformIndex() const override { return m_PlatformIndex; }
    void setPlatformIndex(int index) override { m_PlatformIndex = index; }

    std::unique_ptr<AdHandler> CreateBannerHandler() override { return nullptr; }
    std::unique_ptr<AdHandler> CreateInterstitialHandler() override { return nullptr; }
    std::unique_ptr<AdHandler> CreateRewardVideoHandler() override { return nullptr; }
    std::unique_ptr<AdHandler> CreateNativeAdHandler() override { return nullptr; }
    std::unique_ptr<AdHandler> CreateAppWallHandler() override { return nullptr; }
    void InitWithData() override {}

private:
    int m_PlatformIndex = 0;
};

/// Finds the adapters that the service settings name by class.
class AdAdapterFactory {
public:
    /// A class with a static `GetInstance` that returns a shared_ptr is asked for that; any other is constructed.
    template <std::derived_from<ISDKAdapter> Adapter>
    static void Register() {
        if constexpr (requires { Adapter::GetInstance(); }) {
            Add(typeid(Adapter), &Adapter::GetInstance);
        } else {
            Add(typeid(Adapter), [] { return std::make_shared<Adapter>(); });
        }
    }

    /// Looks among the other service adapters too. Null when no class has that full name.
    static std::shared_ptr<ISDKAdapter> Create(const std::string& className);

private:
    using Creator = std::function<std::shared_ptr<ISDKAdapter>()>;

    static void Add(const std::type_info& type, Creator creator);
};

}  // namespace Zeb
