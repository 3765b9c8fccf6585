#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ads/AdDefine.h"
#include "ads/slots/AdInterface.h"
#include "core/singleton/TSingleton.h"

namespace Zeb {

class AdPlacement;
class IAdAdapter;
class NativeAdHandler;
class SDKConfig;
struct SDKAdapterConfig;

/// The entry to the ad layer. It makes a unit for each row of the ad table, groups the units into named slots, and
/// keeps the placements, which say when a slot may show. All of these last as long as it. Main thread only.
class AdsMgr final : public TSingleton<AdsMgr> {
public:
    AdsMgr();
    ~AdsMgr() override;

    /// Once: starts the networks named in the service settings.
    void Init();
    /// False when the section is switched off or names no ad adapter.
    bool RegisterAdapter(const SDKConfig& config, const SDKAdapterConfig& section);
    /// Once, when the tables are loaded: builds the slots, units and placements.
    void InitAllAdData();
    /// Adds units for the rows that a re-read ad table has gained.
    void ReInitAllAdData();
    /// Starts loading on every full-screen slot; banners load when they are shown.
    void PreloadAllAd();
    void PreloadAdByType(int adType);

    /// Each lookup gives null for an unknown name.
    AdInterface* GetAdInterface(std::string_view name) const;
    AdInterface* GetInterfaceByName(std::string_view name) const { return GetAdInterface(name); }
    AdPlacement* GetAdPlacement(std::string_view id) const;
    /// The placement's first slot for index 0, and its second for any other.
    AdInterface* GetAdInterfaceByPlacementID(std::string_view placementID, int index) const;
    IAdAdapter* GetAdAdapter(std::string_view platform) const;
    /// No network supplies native ads.
    NativeAdHandler* GetNativeAdHandler(std::string_view /*id*/) const { return nullptr; }
    /// The analytics name of a registered network; empty for any other.
    std::string GetAfPlatformName(std::string_view platform) const;
    /// In the order of registration.
    std::vector<IAdAdapter*> adapters() const;
    int platformCount() const { return static_cast<int>(m_AdAdapters.size()); }

    /// Null for a row that is switched off, repeats an earlier one or has no network to serve it.
    AdHandler* CreateAdHandler(const AdConfigPtr& row);

    void ShowBannerAd(std::string_view placementID, AdSize size, AdPosition position, int x = 0, int y = 0) const;
    void SetBannerPosition(std::string_view placementID, AdPosition position, int x = 0, int y = 0) const;
    void HideBannerAd(std::string_view placementID) const;
    void HideAllAd();
    void ShowTestView() const;

    bool isShowPersonalizedAd() const { return m_IsShowPersonalizedAd; }
    /// Passes the player's consent on to the mediated networks.
    void setIsShowPersonalizedAd(bool consents);

private:
    template <class T>
    using ByName = std::map<std::string, std::unique_ptr<T>, std::less<>>;

    void InitAdInterfaces();
    void InitAdPlacements();

    bool m_IsShowPersonalizedAd = true;
    bool m_IsInit = false;
    bool m_IsDataInit = false;
    /// In the order of registration, which gives each its platform index; one for each network.
    std::vector<std::shared_ptr<IAdAdapter>> m_AdAdapters;
    /// By network, type and unit id. An entry without a unit still reserves its key.
    ByName<AdHandler> m_AdHandlerMap;
    /// In the order of the table.
    std::vector<std::unique_ptr<AdInterface>> m_AdInterfaces;
    ByName<AdPlacement> m_AdPlacementMap;
};

}  // namespace Zeb
