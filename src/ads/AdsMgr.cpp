/*
 * Turns the service settings and the ad tables into slots, units and placements, and routes show
 * and hide requests to them. Init starts the network adapters; InitAllAdData then builds the slots
 * and placements from the tables. A request goes from placement id to slot name to slot. Units are
 * made by CreateAdHandler, owned by a map here and handed out as plain pointers. Init has to come
 * first, since a unit is made only when its network's adapter is already registered.
 */
#include "ads/AdsMgr.h"

#include <algorithm>

#include "ads/banners/AdBannerInterface.h"
#include "ads/display/AdPlacement.h"
#include "ads/slots/AdFullScreenInterface.h"
#include "ads/units/AbstractAdsAdapter.h"
#include "core/helpers/TextUtil.h"
#include "core/log/Log.h"
#include "engine/system/EngineLog.h"
#include "platform/AdMediation.h"
#include "services/config/SDKConfig.h"
#include "tables/service/TDAdConfigTable.h"
#include "tables/service/TDAdPlacementTable.h"
#include "ui/panels/UIMgr.h"

namespace Zeb {
namespace {

/// A row with a lower eCPM is switched off.
constexpr int LOWEST_ECPM = -99999;

// Null for a type that has no slot class, such as NativeAD (3); InitAdInterfaces then skips the
// row.
std::unique_ptr<AdInterface> CreateSlot(int adType) {
    if (adType == AdType::Banner) return std::make_unique<AdBannerInterface>();
    if (AdType::IsFullScreen(adType)) return std::make_unique<AdFullScreenInterface>();
    return nullptr;
}

// The adapter may itself answer null for a kind it does not serve, so callers check the result for
// known types too.
std::unique_ptr<AdHandler> CreateUnit(IAdAdapter& adapter, int adType) {
    switch (adType) {
        case AdType::Banner: return adapter.CreateBannerHandler();
        case AdType::Interstitial: return adapter.CreateInterstitialHandler();
        case AdType::RewardedVideo: return adapter.CreateRewardVideoHandler();
        case AdType::NativeAD: return adapter.CreateNativeAdHandler();
        case AdType::AppWall: return adapter.CreateAppWallHandler();
        default: return nullptr;
    }
}

// Each network takes the same answer in its own form: a flag, a status, a digit or a map of
// strings. Calls may throw; setIsShowPersonalizedAd catches that.
void ForwardConsent(bool consents) {
    using Status = Platform::AdMediation::ConsentStatus;
    const std::string digit = consents ? "1" : "0";
    auto& networks = Platform::AdMediation::Current();
    networks.SetConsent(consents);
    networks.SetGDPRConsentMetaData(consents);
    networks.SetHasUserConsent(consents);
    networks.UpdateConsentStatus(consents ? Status::Accepted : Status::Denied);
    networks.SetUserConsent(digit);
    networks.SubjectToGDPR(consents);
    // This network's switch restricts: a player who declines must have the collection restricted, not the one who
    // accepts.
    networks.RestrictDataCollection(!consents);
    networks.SetGDPRRequired(consents);
    networks.SetGDPRConsentString(digit);
    networks.UpdateGDPRConsent({{"gdpr_consent_available", consents ? "true" : "false"}, {"gdpr", digit}});
}

// Gives a borrowed pointer, null when the key is missing. The maps compare with std::less<>, so a
// string_view is looked up without building a string.
template <class Map>
auto* Find(const Map& map, std::string_view key) {
    const auto found = map.find(key);
    return found == map.end() ? nullptr : found->second.get();
}

}  // namespace

// Defined here and not in the header, because destroying the placement map needs the full
// AdPlacement type, which the header only declares.
AdsMgr::AdsMgr() = default;
AdsMgr::~AdsMgr() = default;

void AdsMgr::Init() {
    // The flag is set before any work, so a second call does nothing, even if the first found ads
    // switched off.
    if (std::exchange(m_IsInit, true)) return;
    const SDKConfig& config = SDKConfig::Effective();
    if (config.adsConfig.isEnable) {
        RegisterAdapter(config, config.adsConfig.admobConfig);
    } else {
        Log::w("Ads System Is Not Enable.");
    }
    Log::i("Init[AdsMgr]");
}

// True says only that the section names an ad adapter. An adapter that fails to start also gives
// true, but is not kept, so GetAdAdapter will not find it.
bool AdsMgr::RegisterAdapter(const SDKConfig& config, const SDKAdapterConfig& section) {
    if (!section.isEnable) return false;
    const std::string className = section.adapterClassName();
    const std::shared_ptr<ISDKAdapter> service = AdAdapterFactory::Create(className);
    if (!service) {
        Log::w("Not Support Ads:{0}", className);
        return false;
    }
    const auto adapter = std::dynamic_pointer_cast<IAdAdapter>(service);
    if (!adapter) {
        Log::e("AdAdapter Create Failed:{0}", className);
        return false;
    }
    // The table names a network by platform, so a second adapter of one would never be asked for a unit; refused
    // before it starts, it cannot disturb the first either, which may even be the same object.
    if (GetAdAdapter(adapter->adPlatform())) {
        Log::w("Already Register AdAdapter:{0}", adapter->adPlatform());
        return true;
    }
    if (service->InitWithConfig(config, &section)) {
        // The index is the count before the adapter is added: the first gets 0, the second 1.
        // Setting it after push_back would shift every index by one.
        adapter->setPlatformIndex(platformCount());
        m_AdAdapters.push_back(adapter);
        Log::i("Success Register AdAdapter:{0}", adapter->adPlatform());
    } else {
        Log::w("Failed Register AdAdapter:{0}", adapter->adPlatform());
    }
    return true;
}

std::vector<IAdAdapter*> AdsMgr::adapters() const {
    std::vector<IAdAdapter*> all;
    all.reserve(m_AdAdapters.size());
    for (const auto& adapter : m_AdAdapters) all.push_back(adapter.get());
    return all;
}

// The lookup uses the name exactly as given; only the result is lower-cased. A registered "webeye"
// gives "wemob", while "admob" stays "admob".
std::string AdsMgr::GetAfPlatformName(std::string_view platform) const {
    if (!GetAdAdapter(platform)) return {};
    const std::string name = TextUtil::ToLower(platform);
    if (name == "facebook") return "fb";
    return name == "webeye" ? "wemob" : name;
}

// Later calls do nothing, so a re-read table goes through ReInitAllAdData instead. The adapters
// get their data call before any slot is built.
void AdsMgr::InitAllAdData() {
    if (std::exchange(m_IsDataInit, true)) return;
    for (const auto& adapter : m_AdAdapters) adapter->InitWithData();
    InitAdInterfaces();
    InitAdPlacements();
}

void AdsMgr::InitAdInterfaces() {
    for (const AdConfigPtr& row : TDAdConfigTable::dataList()) {
        // Several rows may name one slot. The first of them creates it and fixes its type; for the
        // later ones the lookup succeeds, and the null slot skips them.
        auto slot = GetAdInterface(row->adInterface) ? nullptr : CreateSlot(row->adType);
        if (!slot) continue;
        slot->InitAdInterface(row->adInterface, row->adType);
        m_AdInterfaces.push_back(std::move(slot));
    }
}

void AdsMgr::InitAdPlacements() {
    for (const auto& row : TDAdPlacementTable::dataList()) {
        auto placement = std::make_unique<AdPlacement>(row);
        placement->CheckAdInterfaceValid();
        // emplace keeps the first placement of an id; a later row with the same id is dropped.
        m_AdPlacementMap.emplace(row->id, std::move(placement));
    }
}

// Only the slots that exist are rebuilt; no slot or placement is added here. Rows whose key is
// already in the unit map cannot give a second unit, since CreateAdHandler answers null for them.
void AdsMgr::ReInitAllAdData() {
    for (const auto& slot : m_AdInterfaces) slot->RebuildAdHandlerList();
}

// The unit belongs to m_AdHandlerMap, and the caller gets a borrowed pointer that stays valid as
// long as this manager does.
AdHandler* AdsMgr::CreateAdHandler(const AdConfigPtr& row) {
    // The limit itself still counts as on: -99999 passes and -100000 is refused.
    if (row->unitID.empty() || row->ecpm < LOWEST_ECPM) return nullptr;
    // A row for "admob" of type 1 with unit id "abc" gets the key "admob_1_abc", so one unit id
    // may serve two types but not the same type twice.
    const std::string key = Format("{0}_{1}_{2}", row->adPlatform, row->adType, row->unitID);
    if (m_AdHandlerMap.contains(key)) return nullptr;
    // Checked before the map is touched, so a row without a network reserves no key and can
    // succeed later, once its adapter is registered.
    IAdAdapter* adapter = GetAdAdapter(row->adPlatform);
    if (!adapter) {
        Log::e("Not Find AdAdapter For Ad:{0}", row->id);
        return nullptr;
    }
    // The entry is stored even when the adapter gives no unit, so later rows with this key stop at
    // the check above. The reference stays good because a std::map does not move its entries.
    const auto& handler = m_AdHandlerMap[key] = CreateUnit(*adapter, row->adType);
    if (handler) {
        handler->SetAdConfig(row);
        handler->BindAdapter(*adapter);
    }
    Log::i("AD-Init Handle:{0}", row->id);
    return handler.get();
}

void AdsMgr::PreloadAllAd() {
    for (const auto& slot : m_AdInterfaces) {
        // Banners are left out because they depend on the size and position that ShowBannerAd sets
        // first.
        if (AdType::IsFullScreen(slot->adType())) slot->PreLoadAd();
    }
}

void AdsMgr::PreloadAdByType(int adType) {
    for (const auto& slot : m_AdInterfaces) {
        if (slot->adType() == adType) slot->PreLoadAd();
    }
}

// A linear search in table order. Names are unique here, since InitAdInterfaces adds a slot only
// when this finds none.
AdInterface* AdsMgr::GetAdInterface(std::string_view name) const {
    const auto found = std::ranges::find(m_AdInterfaces, name, &AdInterface::adInterfaceName);
    return found == m_AdInterfaces.end() ? nullptr : found->get();
}

AdPlacement* AdsMgr::GetAdPlacement(std::string_view id) const {
    return Find(m_AdPlacementMap, id);
}

IAdAdapter* AdsMgr::GetAdAdapter(std::string_view platform) const {
    const auto found = std::ranges::find(m_AdAdapters, platform, &IAdAdapter::adPlatform);
    return found == m_AdAdapters.end() ? nullptr : found->get();
}

// The slot is looked up by name at each call, not stored with the placement. A placement without a
// first slot name is refused for every index, even when the second is asked for.
AdInterface* AdsMgr::GetAdInterfaceByPlacementID(std::string_view placementID, int index) const {
    const AdPlacement* placement = GetAdPlacement(placementID);
    if (!placement) {
        Log::e("Not Find Placement:{0}", placementID);
        return nullptr;
    }
    const TDAdPlacement& row = placement->data();
    if (row.adInterface0.empty()) {
        Log::e("Invalid AdInterface For Ad:{0}", placementID);
        return nullptr;
    }
    AdInterface* slot = GetAdInterface(index == 0 ? row.adInterface0 : row.adInterface1);
    if (!slot) Log::w("Not Find AdInterface For Ad:{0}", placementID);
    return slot;
}

// Size and place are set before ShowAd because a banner view is created from them. The x and y
// matter only for AdPosition::CustomDefine; the admob banner ignores them for the named positions.
void AdsMgr::ShowBannerAd(std::string_view placementID, AdSize size, AdPosition position, int x, int y) const {
    AdInterface* slot = GetAdInterfaceByPlacementID(placementID, 0);
    if (!slot) return;
    slot->setAdSize(size);
    slot->setAdPosition(position);
    slot->setAdCustomGrid({x, y});
    slot->ShowAd({});
}

void AdsMgr::SetBannerPosition(std::string_view placementID, AdPosition position, int x, int y) const {
    AdInterface* slot = GetAdInterfaceByPlacementID(placementID, 0);
    if (!slot) return;
    slot->setAdPosition(position);
    slot->setAdCustomGrid({x, y});
    // Lets a banner that already has a view move without being shown again.
    slot->SyncAdPosition();
}

void AdsMgr::HideBannerAd(std::string_view placementID) const {
    if (AdInterface* slot = GetAdInterfaceByPlacementID(placementID, 0)) slot->HideAd();
}

void AdsMgr::HideAllAd() {
    for (const auto& slot : m_AdInterfaces) slot->HideAd();
}

void AdsMgr::ShowTestView() const {
    UIMgr::S()->OpenPanel(SDKUI::AdTestPanel);
}

// The flag is stored before the networks are told, so it holds the player's answer even when a
// platform call throws.
void AdsMgr::setIsShowPersonalizedAd(bool consents) {
    m_IsShowPersonalizedAd = consents;
    Log::i("m_IsShowPersonalizedAd:{0}", consents);
    try {
        ForwardConsent(consents);
    } catch (const std::exception& failure) {
        // The message says that setting the ad permission for European countries failed, followed
        // by the reason.
        EngineLog::Error(Format("设置欧洲国家广告权限失败:{0}", failure.what()));
    }
}

}  // namespace Zeb
