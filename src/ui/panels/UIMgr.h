#pragma once

#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "core/events/EventSystem.h"
#include "core/singleton/TMonoSingleton.h"
#include "ui/panels/PanelTypes.h"
#include "ui/panels/UIRoot.h"
#include "ui/registry/UIID.h"

namespace Zeb {

class PanelInfo;

/// The panel manager: the only way to open, order, cache and close a panel.
///
/// A request only changes the records; the screen follows at the next re-sort, in this frame's update or late update.
/// Requests never fail towards the caller, and may be made from any hook of any panel.
class UIMgr final : public TMonoSingleton<UIMgr> {
public:
    static constexpr std::string_view SCENE_PATH = "[Tools]/UIMgr";
    /// The distance between the sorting orders of a panel's canvases.
    static constexpr int CANVAS_OFFSET = 10;

    using PanelCloseFilter = std::function<bool(int panelID, int uiID)>;

    void OnSingletonInit() override;

    /// `onOpen` gets the panel at once if its object exists already, and otherwise after its first OnPanelOpen.
    void OpenPanel(UIKey uiID, PanelType type, const PanelCallback& onOpen, EventArgs args = {});
    void OpenPanel(UIKey uiID, EventArgs args = {}) { OpenPanel(uiID, PanelType::Auto, nullptr, std::move(args)); }
    void OpenPanel(UIKey uiID, const PanelCallback& onOpen, EventArgs args = {}) {
        OpenPanel(uiID, PanelType::Auto, onOpen, std::move(args));
    }
    void OpenTopPanel(UIKey uiID, const PanelCallback& onOpen = {}, EventArgs args = {}) {
        OpenPanel(uiID, PanelType::Top, onOpen, std::move(args));
    }
    void OpenBottomPanel(UIKey uiID, const PanelCallback& onOpen = {}, EventArgs args = {}) {
        OpenPanel(uiID, PanelType::Bottom, onOpen, std::move(args));
    }
    /// Opens a panel that is ordered `offset` above its master, and closes with its last master.
    void OpenDependPanel(int masterID, UIKey uiID, const PanelCallback& onOpen, int offset, EventArgs args = {});
    void OpenDependPanel(int masterID, UIKey uiID, const PanelCallback& onOpen = {}, EventArgs args = {}) {
        OpenDependPanel(masterID, uiID, onOpen, 1, std::move(args));
    }
    void AttachPage(int panelID, UIKey uiID, Transform* parent, const PageCallback& listener, bool single = true);

    void ClosePanel(AbstractPanel* panel);
    void ClosePanelAsUIID(UIKey uiID);
    void CloseDependPanel(int masterID, UIKey uiID);
    /// Closes the panel's master or, with `allParents`, the first in its chain of masters.
    void CloseParentPanel(const AbstractPanel& panel, bool allParents);
    /// Destroys the open panels that pass the filter, and every cached one.
    void DestroyAllPanel(const PanelCloseFilter& filter = {});
    /// Forgets a panel whose object is being destroyed from outside.
    void OnPanelForceDestroy(const AbstractPanel* panel);

    /// Lets one more closed instance be kept, or one less.
    void ShortCachePanel(UIKey uiID);
    void UnShortCachePanel(UIKey uiID, bool clean);

    /// The topmost open panel of that id, or null.
    AbstractPanel* FindPanel(UIKey uiID) const;
    AbstractPage* FindPanelPage(int panelID, UIKey uiID) const;
    /// The UI id of the topmost open panel, or NO_PANEL; of those in the filter (`white`), or of those not in it.
    int FindTopPanel(std::span<const UIKey> filter, bool white) const;
    int FindTopPanel() const { return FindTopPanel({}, false); }
    bool IsPanelOpen(int panelID) const { return FindPanelInfo(panelID) != nullptr; }
    /// The record of an open panel, or null.
    std::shared_ptr<PanelInfo> FindPanelInfo(int panelID) const;

    void SetPanelVisible(const AbstractPanel& panel, bool visible);
    void SetPanelVisible(UIKey uiID, bool visible);
    /// Acts as the mask of a panel above all others.
    PanelHideMask topPanelHideMask() const { return m_TopPanelHideMask; }
    void setTopPanelHideMask(PanelHideMask mask);
    void SetPanelSortingOrderDirty() { m_PanelSortingOrderDirty = true; }
    /// Has the panel's layer and raycasters set afresh at the next re-sort.
    void SetPanelStateDirtyByPanelId(int panelID);

    /// The bus of the view events, keyed by panel id.
    EventSystem& uiEventSystem() { return m_UIEventSystem; }
    UIRoot* uiRoot() const { return m_UIRoot; }
    /// Throws when there is no UI root.
    Camera& uiCamera() const;
    int nextPanelID() { return ++m_NextPanelID; }

    IPanelEventLogger* panelEventLogger() const { return m_PanelEventLogger; }
    void setPanelEventLogger(IPanelEventLogger* logger) { m_PanelEventLogger = logger; }
    void LogPanelOpen(const std::string& name, PanelEventLogType type);
    void LogPanelClose(const std::string& name, PanelEventLogType type);

private:
    using PanelRef = std::shared_ptr<PanelInfo>;
    using PanelList = std::vector<PanelRef>;

    void Update() override { ReSortIfDirty(); }
    void LateUpdate() override { ReSortIfDirty(); }

    static UIRoot* LoadUIRoot();
    PanelRef LoadPanelInfo(UIKey uiID);
    void AddPanelInfo(const PanelRef& info);
    void FollowMaster(const PanelRef& master, PanelInfo& info, const PanelCallback& onOpen, int offset, EventArgs args);
    void Present(PanelInfo& info, const PanelCallback& onOpen);
    void ClosePanelInfo(const PanelRef& info);
    bool ShouldCache(const PanelInfo& info) const;
    void RemovePanelInfo(const PanelRef& info, std::optional<int> sortIndexToRelease);
    void CheckNeedClosePanel(int closedID);
    void CloseMasterless();
    void DestroyCached(const std::function<bool(const PanelInfo&)>& filter);
    /// A copy of the open list, from the top down, for a walk that calls into panels.
    PanelList OpenPanelsFromTop() const { return {m_ActivePanelInfoList.rbegin(), m_ActivePanelInfoList.rend()}; }

    void ReSortIfDirty();
    void ReSortPanel();
    void SortActivePanelInfo();
    void ApplyVisibility();
    void RunOpenSteps();
    void OnBackKeyDownEvent(int key, const EventArgs& args);

    EventSystem m_UIEventSystem;
    Handle<UIRoot> m_UIRoot;
    int m_NextPanelID = 0;
    /// From the bottom up as of the last re-sort; newer records follow at the end.
    PanelList m_ActivePanelInfoList;
    PanelList m_CachedPanelList;
    bool m_PanelSortingOrderDirty = false;
    PanelHideMask m_TopPanelHideMask = PanelHideMask::None;
    IPanelEventLogger* m_PanelEventLogger = nullptr;
};

}  // namespace Zeb
