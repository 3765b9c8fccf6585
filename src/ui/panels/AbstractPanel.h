#pragma once

#include <cstdint>

#include "ui/panels/AbstractPage.h"

namespace Zeb {

/// Base of every screen. Only UIMgr opens, orders, shows, hides and closes one.
class AbstractPanel : public AbstractPage {
public:
    static void Describe(Fields<AbstractPanel>& fields);

    /// A panel that gives a positive value is always ordered there.
    virtual int sortIndex() const { return -1; }
    virtual BackKeyCodeResult OnBackKeyDown() { return BackKeyCodeResult::NONE; }
    virtual void OnTransitionFinish(bool /*mode*/) {}

    PanelHideMask hideMask() const { return m_HideMask; }
    void setHideMask(PanelHideMask mask);
    /// The panel's own wish to be seen. A hidden panel stays open and keeps its place.
    bool customVisibleFlag() const { return m_CustomVisibleFlag; }
    void setCustomVisibleFlag(bool visible);
    std::int64_t lastOpenFrame() const { return m_LastOpenFrame; }

    /// The first sorting order that is free above this panel's canvases.
    int maxSortingOrder() const { return m_MaxSortingOrder; }
    void setMaxSortingOrder(int order) { m_MaxSortingOrder = order; }
    bool isOrderDirty() const { return m_IsOrderDirty; }
    void SetSortingOrderDirty() { m_IsOrderDirty = true; }
    void SetSiblingIndexAndSortingOrder(int siblingIndex, int sortingOrder);
    void UpdateCanvasSortingOrder();

protected:
    /// After OnOpen, with the opener's arguments; again whenever the open panel is asked for anew.
    virtual void OnPanelOpen(const EventArgs& /*args*/) {}
    virtual void OnBecomeVisible() {}
    virtual void OnBecomeHide() {}

    void OnViewEvent(ViewEvent event, const EventArgs& args) override;
    void BeforDestroy() override;
    void Start() override;

private:
    friend class PanelInfo;
    friend class UIMgr;

    /// The manager's two steps, which lead to the hooks of every page.
    void RunOpenStep(const EventArgs& args);
    void OnPanelClose() { SendViewEvent(ViewEvent::OnPanelClose); }

    PanelHideMask m_HideMask = PanelHideMask::None;
    bool m_CustomVisibleFlag = true;
    bool m_IsOrderDirty = false;
    int m_SortingOrder = -1;
    int m_MaxSortingOrder = -1;
    std::int64_t m_LastOpenFrame = -1;
};

}  // namespace Zeb
