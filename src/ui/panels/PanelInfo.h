#pragma once

#include <map>
#include <memory>
#include <vector>

#include "core/events/EventArgs.h"
#include "core/pool/ICacheAble.h"
#include "ui/panels/AbstractPanel.h"

namespace Zeb {

namespace Engine {
class Template;
}
class UIData;

/// UIMgr's record of one panel instance: who asked for it, where it is ordered, and whether it shows.
///
/// The panels that asked for it are its masters; a panel opened on its own is its own master. It follows the highest
/// of them, and is opened anew with that one's arguments whenever they change.
class PanelInfo final : public ICacheAble {
public:
    enum class ePanelState { UnInit, Loading, Ready, UnVisible, OnlyVisible, Interactive };

    /// A record from the pool. It goes back when its last holder lets go, so a walk over the records, or a method of
    /// the record itself, is safe from whatever a panel's hook closes.
    static std::shared_ptr<PanelInfo> Allocate(int panelID, int uiID);

    PanelInfo();
    ~PanelInfo() override;
    void OnCacheReset() override;

    int panelID() const { return m_PanelID; }
    int uiID() const { return m_UIID; }
    /// Null until the template is loaded.
    AbstractPanel* abstractPanel() const { return m_Panel; }
    bool isReady() const { return m_Panel != nullptr; }
    int sortIndex() const;
    void setSortIndex(int index) { m_SortIndex = index; }
    PanelHideMask hideMask() const;
    int maxSortingOrder() const { return m_Panel ? m_Panel->maxSortingOrder() : -1; }
    bool customVisibleFlag() const { return m_Panel ? m_Panel->customVisibleFlag() : m_CustomVisibleFlag; }
    void setCustomVisibleFlag(bool visible);
    void SetStateDirty() { m_IsStateDirty = true; }
    void SetSortingOrderDirty();

    int nextMaster() const { return m_NextMaster; }
    int currentMaster() const { return m_CurrentMaster; }
    bool hasMaster() const { return m_NextMaster > 0; }
    /// The index that the UI root gave for this panel's own request, while the panel is ordered by it.
    std::optional<int> ownSortIndex() const;
    void AddMaster(int masterID, int sortIndexOffset, EventArgs args);
    void RemoveMaster(int masterID);

    /// Loads the template, which despite the name is done when this returns. `onOpen` waits for the first open step.
    void LoadPanelResAsync(const PanelCallback& onOpen);
    /// The open step, if one is due and the panel has been shown.
    void OpenPanel();
    /// Shows the panel, or parks it off screen. It stays active, so that showing it again costs nothing.
    void SetActive(bool visible, bool interactive);
    /// Destroys the panel's object.
    void DestroyPanel();

    void AttachPage(const UIData& data, Transform& parent, const PageCallback& listener, bool single);
    AbstractPage* FindPage(int uiID) const;

private:
    struct OpenParam {
        int MasterID;
        int SortIndexOffset;
        EventArgs Args;
    };

    /// A page of which the panel has only one, and who waits for it.
    struct PageWrap {
        Handle<AbstractPage> m_Page;
        PageCallback m_Listeners;
    };

    const OpenParam* FindOpenParam(int masterID) const;
    void SelectNextMaster();
    /// Calls `onLoaded` with the row's template, or with null for a resource that is none; not at all on failure.
    void LoadTemplate(const UIData& data, const EventArgs& args, const Run<const Template*>& onLoaded);
    void OnPanelResLoadSuccess(const UIData* data, const Template* loaded);
    AbstractPage* OnPageResLoadSuccess(const UIData& data, Transform& parent, const Template* loaded);

    Handle<AbstractPanel> m_Panel;
    int m_PanelID = NO_PANEL;
    int m_UIID = NO_PANEL;
    /// The master that the panel follows, and the one whose arguments it was last opened with.
    int m_NextMaster = NO_PANEL;
    int m_CurrentMaster = NO_PANEL;
    std::vector<OpenParam> m_OpenInfoList;
    int m_SortIndex = -1;
    Vec3 m_DefaultPos{};
    ePanelState m_PanelState = ePanelState::UnInit;
    /// Stands in for the panel's own flag until there is a panel.
    bool m_CustomVisibleFlag = true;
    bool m_IsStateDirty = false;
    Pooled<ResLoader> m_ResLoader;
    std::vector<PanelCallback> m_OpenListeners;
    std::map<int, PageWrap> m_PageWrapList;
};

}  // namespace Zeb
