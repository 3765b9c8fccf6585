/*
 * Keeps a stack of panels and hides those below a new one. With three open, closing the third
 * brings back the second and leaves the first hidden. The root panel is held apart from the stack
 * and closed on its own.
 */
#include "ui/toolkit/panels/PanelChain.h"

#include "ui/panels/UIMgr.h"

namespace Zeb {

void PanelChain::OpenAction::Show() {
    SetVisible(true);
    // An entry that has its panel only needs the visible flag; otherwise the panel is opened with
    // the stored arguments.
    if (m_Panel) return;
    const PanelCallback onOpen = Bind(this, &OpenAction::OnPanelOpen);
    if (m_MasterPanel) {
        UIMgr::S()->OpenDependPanel(m_MasterPanel->panelID(), m_UIID, onOpen, m_Args);
    } else {
        UIMgr::S()->OpenPanel(m_UIID, onOpen, m_Args);
    }
}

void PanelChain::OpenAction::Close() {
    if (!m_Panel) return;
    if (m_MasterPanel) {
        UIMgr::S()->CloseDependPanel(m_MasterPanel->panelID(), m_UIID);
    } else {
        UIMgr::S()->ClosePanel(m_Panel);
    }
}

void PanelChain::OpenAction::OnPanelOpen(AbstractPanel* panel) {
    m_Panel = panel;
    // A cached panel may still have the wish to hide that it closed with.
    if (m_VisibleFlag) SetVisible(true);
}

void PanelChain::OpenAction::SetVisible(bool visible) {
    // Kept even while there is no panel, for OnPanelOpen() to read.
    m_VisibleFlag = visible;
    if (m_Panel) m_Panel->setCustomVisibleFlag(visible);
}

void PanelChain::Open(UIKey uiID, AbstractPanel* masterPanel, EventArgs args) {
    for (const auto& entry : m_Stack) entry->Hide();
    OpenAction& entry = *m_Stack.emplace_back(std::make_unique<OpenAction>(uiID, masterPanel));
    // Show() passes the arguments on, so they have to be set before it.
    entry.SetParam(std::move(args));
    entry.Show();
}

void PanelChain::CloseTopPanel() {
    if (m_Stack.empty()) return;
    // Holding the entry here keeps it alive after the pop, so that Close() can still use it.
    const std::unique_ptr<OpenAction> top = std::move(m_Stack.back());
    m_Stack.pop_back();
    top->Close();
    if (!m_Stack.empty()) m_Stack.back()->Show();
}

void PanelChain::CloseRootPanel() {
    if (m_RootPanel) UIMgr::S()->ClosePanel(m_RootPanel);
}

}  // namespace Zeb
