/*
 * Keeps a panel's hide mask, visible flag and sorting order, and passes what concerns other panels
 * on to UIMgr. A change only marks the order dirty there; UpdateCanvasSortingOrder later writes
 * the new order into the canvases and tells pages and observers. Each call to UIMgr is guarded by
 * isTopPage(), so a panel for which that is false never touches the manager.
 */
#include "ui/panels/AbstractPanel.h"

#include "core/ERunner.h"
#include "engine/system/Clock.h"
#include "ui/layout/SortingOrderObserver.h"
#include "ui/panels/UIMgr.h"

namespace Zeb {

void AbstractPanel::Describe(Fields<AbstractPanel>& fields) {
    fields.Inherit<AbstractPage>();
    fields.Add("m_HideMask", &AbstractPanel::m_HideMask);
}

void AbstractPanel::setHideMask(PanelHideMask mask) {
    // The exchange returns the old mask, so setting the same value again causes no new ordering.
    if (std::exchange(m_HideMask, mask) != mask && isTopPage()) UIMgr::S()->SetPanelSortingOrderDirty();
}

void AbstractPanel::setCustomVisibleFlag(bool visible) {
    if (std::exchange(m_CustomVisibleFlag, visible) == visible || !isTopPage()) return;
    UIMgr::S()->SetPanelSortingOrderDirty();
}

void AbstractPanel::Start() {
    if (!isTopPage()) return;
    // Canvases that the panel made while it woke have no order yet.
    SetSortingOrderDirty();
    UIMgr::S()->SetPanelSortingOrderDirty();
}

void AbstractPanel::BeforDestroy() {
    if (isTopPage()) UIMgr::S()->OnPanelForceDestroy(this);
}

void AbstractPanel::RunOpenStep(const EventArgs& args) {
    m_LastOpenFrame = Clock::frameCount();
    SendViewEvent(ViewEvent::OnPanelOpen);
    // A page may have closed the panel as it opened.
    if (!hasOpen()) return;
    ERunner::Run([&] { OnPanelOpen(args); });
    SendViewEvent(ViewEvent::OnParamUpdate);
}

void AbstractPanel::OnViewEvent(ViewEvent event, const EventArgs&) {
    if (!isTopPage()) return;
    if (event == ViewEvent::Action_ShowPanel) setCustomVisibleFlag(true);
    if (event == ViewEvent::Action_HidePanel) setCustomVisibleFlag(false);
    if (event == ViewEvent::Action_ClosePanel) UIMgr::S()->ClosePanel(this);
}

void AbstractPanel::SetSiblingIndexAndSortingOrder(int siblingIndex, int sortingOrder) {
    // The dirty flag forces the pass even at an unchanged order, which newly added canvases need.
    if (!m_IsOrderDirty && sortingOrder == m_SortingOrder) return;
    m_SortingOrder = sortingOrder;
    object().SetSiblingIndex(siblingIndex);
    UpdateCanvasSortingOrder();
}

void AbstractPanel::UpdateCanvasSortingOrder() {
    m_MaxSortingOrder = m_SortingOrder;
    for (Canvas* canvas : object().GetComponentsInChildren<Canvas>(Search::IncludeInactive)) {
        canvas->SetOverrideSorting(true);
        canvas->SetSortingOrder(m_MaxSortingOrder);
        // With a base of 100, three canvases get 100, 100 plus one offset and 100 plus two, and
        // the maximum ends at 100 plus three offsets.
        m_MaxSortingOrder += UIMgr::CANVAS_OFFSET;
    }
    // Sent only now, so that listeners find the finished orders.
    SendViewEvent(ViewEvent::OnSortingLayerUpdate);
    for (auto* observer : object().GetComponentsInChildren<SortingOrderObserver>()) observer->OnSortingOrderUpdate();
    m_IsOrderDirty = false;
}

}  // namespace Zeb
