// The half of UIMgr that works on the stack of open panels as a whole: order, visibility and the back key.

#include <algorithm>

#include "core/events/EventID.h"
#include "core/events/KeyCodeEventInfo.h"
#include "ui/panels/PanelInfo.h"
#include "ui/panels/UIMgr.h"

namespace Zeb {
namespace {

// True when the two share at least one bit, so a `flag` of zero never matches.
template <class Flags>
bool HasFlag(Flags flags, Flags flag) {
    return (static_cast<int>(flags) & static_cast<int>(flag)) != 0;
}

}  // namespace

void UIMgr::SetPanelVisible(const AbstractPanel& panel, bool visible) {
    if (const PanelRef info = FindPanelInfo(panel.panelID())) info->setCustomVisibleFlag(visible);
}

void UIMgr::SetPanelVisible(UIKey uiID, bool visible) {
    // Changes each open instance of that id, not just the topmost.
    for (const PanelRef& info : OpenPanelsFromTop()) {
        if (info->uiID() == uiID.value()) info->setCustomVisibleFlag(visible);
    }
}

void UIMgr::setTopPanelHideMask(PanelHideMask mask) {
    // Setting the mask it already has costs no re-sort.
    if (std::exchange(m_TopPanelHideMask, mask) != mask) SetPanelSortingOrderDirty();
}

void UIMgr::SetPanelStateDirtyByPanelId(int panelID) {
    if (const PanelRef info = FindPanelInfo(panelID)) info->SetStateDirty();
}

// Called from both Update and LateUpdate, so a request made after the first still takes effect in
// the same frame.
void UIMgr::ReSortIfDirty() {
    if (m_PanelSortingOrderDirty) ReSortPanel();
}

void UIMgr::ReSortPanel() {
    // Any hook on the way may open or close panels, and then the pass starts over.
    while (std::exchange(m_PanelSortingOrderDirty, false)) {
        // The order matters: visibility is worked out from the sorted list, and the open steps run
        // on panels that are already placed and shown or hidden.
        SortActivePanelInfo();
        ApplyVisibility();
        RunOpenSteps();
    }
    // Sent once when the order has settled, however many passes that took.
    EventSystem::S()->Send(EngineEventID::OnPanelUpdate);
}

void UIMgr::SortActivePanelInfo() {
    // Stable, so among equal indices (all Bottom panels get 0) the record added later stays above.
    std::ranges::stable_sort(m_ActivePanelInfoList, {}, &PanelInfo::sortIndex);
    int siblingIndex = 0;
    int sortingOrder = 0;
    // Walks a copy, since a call into a panel may change the list; the copied pointers also keep
    // each record alive meanwhile.
    for (const PanelRef& info : PanelList(m_ActivePanelInfoList)) {
        // A record that is not ready uses up neither a sibling index nor a sorting order.
        if (!info->isReady()) continue;
        info->abstractPanel()->SetSiblingIndexAndSortingOrder(siblingIndex++, sortingOrder);
        // Never goes down: if the panels so far reached 30 and this one reports 20, the next still
        // starts from 30.
        sortingOrder = std::max(sortingOrder, info->maxSortingOrder());
    }
}

void UIMgr::ApplyVisibility() {
    bool hidden = HasFlag(m_TopPanelHideMask, PanelHideMask::Hide);
    bool blocked = HasFlag(m_TopPanelHideMask, PanelHideMask::UnInteractive);
    for (const PanelRef& info : OpenPanelsFromTop()) {
        // The walk is over a copy, and a hook of a panel further up may have closed this one
        // since.
        if (!IsPanelOpen(info->panelID())) continue;
        // A negative index keeps a panel switched off, and skipping the rest keeps its mask from
        // touching those below.
        if (info->sortIndex() < 0) {
            info->SetActive(false, false);
            continue;
        }
        // Set before the panel's own mask is added, so a mask acts only on the panels beneath.
        info->SetActive(!hidden, !hidden && !blocked);
        hidden |= HasFlag(info->hideMask(), PanelHideMask::Hide);
        blocked |= HasFlag(info->hideMask(), PanelHideMask::UnInteractive);
    }
}

void UIMgr::RunOpenSteps() {
    for (const PanelRef& info : PanelList(m_ActivePanelInfoList)) {
        // A hook has asked for a new order, so the rest waits: the loop in ReSortPanel sorts again
        // and then walks all records from the bottom.
        if (m_PanelSortingOrderDirty) return;
        info->OpenPanel();
    }
}

void UIMgr::OnBackKeyDownEvent(int, const EventArgs& args) {
    KeyCodeEventInfo* key = args.GetOr<KeyCodeEventInfo*>(0, nullptr);
    if (!key) return;
    for (const PanelRef& info : OpenPanelsFromTop()) {
        if (!info->isReady() || !IsPanelOpen(info->panelID())) continue;
        const BackKeyCodeResult answer = info->abstractPanel()->OnBackKeyDown();
        // The two flags are independent: a panel may mark the key as processed and still let the
        // panels below see it.
        if (HasFlag(answer, BackKeyCodeResult::PROCESS)) key->Process();
        if (HasFlag(answer, BackKeyCodeResult::BLOCK)) return;
    }
}

}  // namespace Zeb
