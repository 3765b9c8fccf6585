/*
 * Opens, closes and caches panels by moving their records between m_ActivePanelInfoList and
 * m_CachedPanelList. An opening takes a record from LoadPanelInfo, gives it a master and hands it
 * to Present. A closing goes through ClosePanelInfo, which stops early while another master
 * remains; otherwise it removes the record, caches or destroys the panel, and lets go of its
 * dependants through CheckNeedClosePanel. A panel's hooks may open or close others in the middle
 * of this, so the lists are brought up to date before the close hook runs.
 */
#include "ui/panels/UIMgr.h"

#include <algorithm>
#include <ranges>

#include "core/events/EventID.h"
#include "core/log/Log.h"
#include "core/pool/ObjectPool.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "resources/ProjectPathConfig.h"
#include "resources/loading/ResLoader.h"
#include "ui/panels/PanelInfo.h"
#include "ui/registry/UIDataTable.h"

namespace Zeb {
namespace {

constexpr int MAX_POOLED_RECORDS = 10;
constexpr const char* NO_UI_ROOT = "Error:UIRoot Is Null.";

// Searches from the back, so that of several instances with one ID the latest added is found.
std::shared_ptr<PanelInfo> FindLast(const std::vector<std::shared_ptr<PanelInfo>>& list, UIKey uiID) {
    const auto found = std::ranges::find(list.rbegin(), list.rend(), uiID.value(), &PanelInfo::uiID);
    return found == list.rend() ? nullptr : *found;
}

}  // namespace

void UIMgr::OnSingletonInit() {
    // A root that is already in the scene is preferred to loading one. Without either,
    // LoadPanelInfo refuses each request.
    if (!m_UIRoot) m_UIRoot = Scene::FindComponent<UIRoot>();
    if (!m_UIRoot) m_UIRoot = LoadUIRoot();
    if (!m_UIRoot) Log::e(NO_UI_ROOT);
    ObjectPool<PanelInfo>::S()->setMaxCacheCount(MAX_POOLED_RECORDS);
    EventSystem::S()->Register(EngineEventID::BackKeyDown, Bind(this, &UIMgr::OnBackKeyDownEvent));
}

Camera& UIMgr::uiCamera() const {
    return *Handle(m_UIRoot->uiCamera());
}

UIRoot* UIMgr::LoadUIRoot() {
    const Pooled<ResLoader> loader(ResLoader::Allocate("UIMgr"));
    const auto prefab = loader->LoadSync<Template>(ProjectPathConfig::uiRootPath());
    if (!prefab) return nullptr;
    SceneObject& root = Instantiate(*prefab);
    // The root has to outlive a scene change, since the panels are placed under it.
    root.KeepAcrossScenes();
    return root.GetComponent<UIRoot>();
}

void UIMgr::OpenPanel(UIKey uiID, PanelType type, const PanelCallback& onOpen, EventArgs args) {
    const PanelRef info = LoadPanelInfo(uiID);
    if (!info) return;
    // The index must be set before AddMaster, which compares it with those of other masters and
    // keeps it if the panel follows itself.
    info->setSortIndex(m_UIRoot->RequireNextPanelSortingOrder(type));
    info->AddMaster(info->panelID(), 0, std::move(args));
    Present(*info, onOpen);
}

void UIMgr::OpenDependPanel(int masterID, UIKey uiID, const PanelCallback& onOpen, int offset, EventArgs args) {
    // Checked before LoadPanelInfo, which already puts the record in the open list, where it would
    // stand without a master.
    if (!IsPanelOpen(masterID)) {
        Log::e("OpenDependPanel Not Find PanelID:{0}", masterID);
        return;
    }
    const PanelRef info = LoadPanelInfo(uiID);
    if (!info) return;
    FollowMaster(FindPanelInfo(masterID), *info, onOpen, offset, std::move(args));
}

void UIMgr::FollowMaster(const PanelRef& master, PanelInfo& info, const PanelCallback& onOpen, int offset,
                         EventArgs args) {
    if (!master) {
        Log::e("DependPanel Can not open with null Parent.");
        return;
    }
    info.AddMaster(master->panelID(), offset, std::move(args));
    Present(info, onOpen);
}

UIMgr::PanelRef UIMgr::LoadPanelInfo(UIKey uiID) {
    const UIData* data = UIDataTable::Get(uiID);
    if (!data) {
        Log::e("Failed to OpenPanel, Not Find UIData for UIID:{0}", uiID.value());
        return nullptr;
    }
    if (!m_UIRoot) {
        Log::e(NO_UI_ROOT);
        return nullptr;
    }
    // An open singleton is used again, so a new request only adds or replaces a master on it.
    if (PanelRef open = data->isSingleton() ? FindLast(m_ActivePanelInfoList, uiID) : nullptr) return open;
    PanelRef info = FindLast(m_CachedPanelList, uiID);
    // A record must not be in both lists. If none was cached, info is null and nothing is erased.
    std::erase(m_CachedPanelList, info);
    // A cached record keeps its panel ID when it is opened again; only a new one draws the next
    // number.
    if (!info) info = PanelInfo::Allocate(nextPanelID(), uiID.value());
    // Has to happen before the caller adds a master, because a panel that is not in the open list
    // is dropped as its own master.
    AddPanelInfo(info);
    return info;
}

void UIMgr::AddPanelInfo(const PanelRef& info) {
    // Two entries of one record would open, order and close it twice.
    if (IsPanelOpen(info->panelID())) {
        Log::e("Already Add Panel to Mgr.");
        return;
    }
    m_ActivePanelInfoList.push_back(info);
    SetPanelSortingOrderDirty();
}

void UIMgr::Present(PanelInfo& info, const PanelCallback& onOpen) {
    // A loaded panel is reported at once, before the open step with the new arguments; one that is
    // still to load reports after its first step.
    if (info.isReady()) {
        SetPanelSortingOrderDirty();
        onOpen(info.abstractPanel());
    } else {
        info.LoadPanelResAsync(onOpen);
    }
}

void UIMgr::AttachPage(int panelID, UIKey uiID, Transform* parent, const PageCallback& listener, bool single) {
    const PanelRef info = FindPanelInfo(panelID);
    const UIData* data = UIDataTable::Get(uiID);
    if (!parent) {
        Log::e("Failed to Open Page, parent is Null.");
    } else if (!info) {
        Log::e("Not Find Panel To Attach Page:{0}", panelID);
    } else if (!data) {
        Log::e("Failed to load UI, Not Find UIData For:{0}", uiID.value());
    } else {
        info->AttachPage(*data, *parent, listener, single);
    }
}

void UIMgr::ClosePanel(AbstractPanel* panel) {
    if (!panel) return;
    if (const PanelRef info = FindPanelInfo(panel->panelID())) {
        ClosePanelInfo(info);
    } else if (!FindLast(m_CachedPanelList, panel->uiID())) {
        Log::e("Not Find PanelInfo For Panel:{0}", panel->object().name());
        panel->OnPanelClose();
        Destroy(&panel->object());
    }
}

void UIMgr::ClosePanelAsUIID(UIKey uiID) {
    for (const PanelRef& info : OpenPanelsFromTop()) {
        if (info->uiID() == uiID.value()) ClosePanelInfo(info);
    }
}

void UIMgr::CloseDependPanel(int masterID, UIKey uiID) {
    for (const PanelRef& info : OpenPanelsFromTop()) {
        // Takes away one master only. A panel that was also opened on its own, or by another
        // panel, stays open and may get a new place.
        if (info->uiID() == uiID.value()) info->RemoveMaster(masterID);
    }
    SetPanelSortingOrderDirty();
    CloseMasterless();
}

void UIMgr::CloseParentPanel(const AbstractPanel& panel, bool allParents) {
    PanelRef info = FindPanelInfo(panel.panelID());
    if (!info) return;
    // Masters may form a ring, which has no first; no chain is longer than the list.
    for (std::size_t steps = allParents ? m_ActivePanelInfoList.size() : 1; steps > 0; --steps) {
        // If A opened B and B opened C, closing from C with allParents climbs to A, which is its
        // own master and so stays the result. Without allParents it stops at B. A master that is
        // not found leaves the climb where it is.
        if (PanelRef master = FindPanelInfo(info->currentMaster())) info = std::move(master);
    }
    ClosePanel(info->abstractPanel());
}

void UIMgr::ClosePanelInfo(const PanelRef& info) {
    // An earlier close in the same walk may have taken this one with it.
    if (!IsPanelOpen(info->panelID())) return;
    SetPanelSortingOrderDirty();
    // Read before RemoveMaster, which may choose another master and overwrite the index.
    const std::optional<int> sortIndex = info->ownSortIndex();
    info->RemoveMaster(info->panelID());
    // Another master still needs the panel, so it stays open and will be opened anew with that
    // one's arguments.
    if (info->hasMaster()) return;

    // Decided while the record is still in the open list, because ShouldCache counts it there.
    const bool cache = ShouldCache(*info);
    RemovePanelInfo(info, sortIndex);
    // Cached before the close hook, so that a hook which opens the same panel again finds this
    // record, and one which closes it again does no harm to it.
    if (cache) m_CachedPanelList.push_back(info);
    if (info->isReady()) info->abstractPanel()->OnPanelClose();
    if (cache) {
        info->SetActive(false, false);
    } else {
        info->DestroyPanel();
    }
    // Comes last, so a panel's own close hook runs before those of its dependants.
    CheckNeedClosePanel(info->panelID());
}

bool UIMgr::ShouldCache(const PanelInfo& info) const {
    const auto countIn = [&info](const PanelList& list) {
        return std::ranges::count(list, info.uiID(), &PanelInfo::uiID);
    };
    const auto instances = countIn(m_ActivePanelInfoList) + countIn(m_CachedPanelList);
    // With a cache count of 1, a single open panel gives 1 <= 1 and is cached. With two open, the
    // first to close gives 2 <= 1 and is destroyed, and the second is then cached. A panel that
    // never loaded is not cached.
    return info.isReady() && instances <= UIDataTable::Get(info.uiID())->cacheCount();
}

void UIMgr::RemovePanelInfo(const PanelRef& info, std::optional<int> sortIndexToRelease) {
    if (std::erase(m_ActivePanelInfoList, info) == 0) Log::w("Already Remove Panel:{0}", info->uiID());
    // Empty when the panel was ordered by a master, whose index is not this panel's to release.
    if (sortIndexToRelease) m_UIRoot->ReleasePanelSortingOrder(*sortIndexToRelease);
    SetPanelSortingOrderDirty();
}

void UIMgr::CheckNeedClosePanel(int closedID) {
    for (const PanelRef& info : OpenPanelsFromTop()) {
        // A cached panel may be open again already, from its own OnClose.
        if (info->panelID() != closedID) info->RemoveMaster(closedID);
    }
    // Each close made here comes back to CheckNeedClosePanel, so a chain of dependants closes link
    // by link.
    CloseMasterless();
}

void UIMgr::CloseMasterless() {
    // Walks a copy, since closing removes entries from the list. ClosePanelInfo skips those that
    // an earlier close already took.
    for (const PanelRef& info : PanelList(m_ActivePanelInfoList)) {
        if (!info->hasMaster()) ClosePanelInfo(info);
    }
}

void UIMgr::DestroyAllPanel(const PanelCloseFilter& filter) {
    for (const PanelRef& info : OpenPanelsFromTop()) {
        // An empty filter takes every panel. Masters and cache counts are not asked here, unlike
        // in ClosePanelInfo.
        if (!IsPanelOpen(info->panelID()) || (filter && !filter(info->panelID(), info->uiID()))) continue;
        RemovePanelInfo(info, info->ownSortIndex());
        if (info->isReady()) info->abstractPanel()->OnPanelClose();
        info->DestroyPanel();
    }
    // The filter does not reach the cache, which is emptied completely.
    DestroyCached([](const PanelInfo&) { return true; });
}

void UIMgr::DestroyCached(const std::function<bool(const PanelInfo&)>& filter) {
    std::erase_if(m_CachedPanelList, [&filter](const PanelRef& info) {
        if (!filter(*info)) return false;
        info->DestroyPanel();
        return true;
    });
}

void UIMgr::OnPanelForceDestroy(const AbstractPanel* panel) {
    DestroyCached([panel](const PanelInfo& info) { return info.abstractPanel() == panel; });
    // ClosePanelInfo and DestroyAllPanel remove the record before they destroy the panel, so a
    // record found here belongs to a panel whose object went some other way. Its dependants still
    // have to be released.
    if (const PanelRef info = FindPanelInfo(panel->panelID())) {
        RemovePanelInfo(info, std::nullopt);
        CheckNeedClosePanel(info->panelID());
    }
}

void UIMgr::ShortCachePanel(UIKey uiID) {
    // Each call adds one, and UnShortCachePanel takes one away, so the calls must be paired.
    if (UIData* data = UIDataTable::Get(uiID)) data->setShortCacheCount(data->shortCacheCount() + 1);
}

void UIMgr::UnShortCachePanel(UIKey uiID, bool clean) {
    UIData* data = UIDataTable::Get(uiID);
    if (!data) return;
    data->setShortCacheCount(data->shortCacheCount() - 1);
    if (!clean || data->cacheCount() > 0) return;
    // Clears the cached panels of every row whose count is zero or less, not only those of uiID.
    DestroyCached([](const PanelInfo& info) { return UIDataTable::Get(info.uiID())->cacheCount() <= 0; });
}

UIMgr::PanelRef UIMgr::FindPanelInfo(int panelID) const {
    // Looks at open panels only; the ID of a cached one gives null.
    const auto found = std::ranges::find(m_ActivePanelInfoList, panelID, &PanelInfo::panelID);
    return found == m_ActivePanelInfoList.end() ? nullptr : *found;
}

AbstractPanel* UIMgr::FindPanel(UIKey uiID) const {
    const PanelRef info = FindLast(m_ActivePanelInfoList, uiID);
    // Null also for a panel that is open but has not been loaded yet.
    return info ? info->abstractPanel() : nullptr;
}

AbstractPage* UIMgr::FindPanelPage(int panelID, UIKey uiID) const {
    const PanelRef info = FindPanelInfo(panelID);
    return info ? info->FindPage(uiID.value()) : nullptr;
}

int UIMgr::FindTopPanel(std::span<const UIKey> filter, bool white) const {
    for (const PanelRef& info : m_ActivePanelInfoList | std::views::reverse) {
        const bool listed = std::ranges::count(filter, UIKey(info->uiID())) > 0;
        // With the UI IDs 1, 2 and 3 open in list order and a filter of 3, white gives 3 and
        // otherwise 2. An empty filter without white gives the last in the list.
        if (listed == white) return info->uiID();
    }
    return NO_PANEL;
}

void UIMgr::LogPanelOpen(const std::string& name, PanelEventLogType type) {
    // Without a logger, or with type None, the event is dropped silently.
    if (m_PanelEventLogger && type != PanelEventLogType::None) m_PanelEventLogger->LogPanelOpen(name, type);
}

void UIMgr::LogPanelClose(const std::string& name, PanelEventLogType type) {
    if (m_PanelEventLogger && type != PanelEventLogType::None) m_PanelEventLogger->LogPanelClose(name, type);
}

}  // namespace Zeb
