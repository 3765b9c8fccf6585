/*
 * Turns taps on empty space into closing a panel. Awake finds the panel and registers for two
 * kinds of event: those of the parent panel switch this component on and off, and panel updates
 * record the current frame. OnClickEmptyArea checks that state before it calls the listener or
 * closes the panel.
 */
#include "ui/toolkit/panels/TipsPanel.h"

#include "engine/system/Clock.h"
#include "ui/panels/AbstractAnimPanel.h"
#include "ui/panels/UIMgr.h"

namespace Zeb {

void TipsPanel::Describe(Fields<TipsPanel>& fields) {
    fields.Inherit<TipsBehaviour>();
    fields.Add("m_Panel", &TipsPanel::m_Panel);
    fields.Add("m_CheckOnlyTop", &TipsPanel::m_CheckOnlyTop);
    fields.Add("m_UseHideAnim", &TipsPanel::m_UseHideAnim);
}

void TipsPanel::Awake() {
    TipsBehaviour::Awake();
    if (!m_Panel) m_Panel = GetComponent<AbstractPanel>();
    // The ID must be known before registering, since it is the key here and again in OnDestroy.
    if (m_Panel) m_PanelID = m_Panel->GetParentPanelID();
    UIMgr::S()->uiEventSystem().Register(m_PanelID, Bind(this, &TipsPanel::OnParentPanelEvent));
    EventSystem::S()->Register(EngineEventID::OnPanelUpdate, Bind(this, &TipsPanel::OnPanelUpdate));
}

void TipsPanel::OnDestroy() {
    if (MonoSingleton::isApplicationQuit()) return;
    UIMgr::S()->uiEventSystem().UnRegister(m_PanelID, Bind(this, &TipsPanel::OnParentPanelEvent));
    EventSystem::S()->UnRegister(EngineEventID::OnPanelUpdate, Bind(this, &TipsPanel::OnPanelUpdate));
}

void TipsPanel::OnParentPanelEvent(int, const EventArgs& payload) {
    const auto event = payload.GetOr(0, ViewEvent::MIN);
    if (event == ViewEvent::OnPanelOpen) SetEnabled(true);
    if (event == ViewEvent::OnPanelClose) SetEnabled(false);
}

// If this ran in frame 120, a tap handled in frame 120 is ignored, while one in frame 121 counts.
void TipsPanel::OnPanelUpdate() {
    m_PanelEventFrame = Clock::frameCount();
}

void TipsPanel::OnClickEmptyArea() {
    if (!m_Panel || !m_Panel->hasOpen()) return;
    // A tap that has just opened or closed some panel has done its work.
    if (std::max(m_PanelEventFrame, m_Panel->lastOpenFrame()) >= Clock::frameCount()) return;
    if (m_CheckOnlyTop && UIMgr::S()->FindTopPanel() != m_Panel->uiID()) return;

    // The listener comes after the checks, so it does not hear of ignored taps.
    if (m_Listener) return m_Listener();
    // A panel that is not an AbstractAnimPanel gives null here and is closed through UIMgr, even
    // with m_UseHideAnim set.
    auto* animated = m_UseHideAnim ? dynamic_cast<AbstractAnimPanel*>(m_Panel.get()) : nullptr;
    animated ? animated->HideSelfWithAnim() : UIMgr::S()->ClosePanel(m_Panel);
}

}  // namespace Zeb
