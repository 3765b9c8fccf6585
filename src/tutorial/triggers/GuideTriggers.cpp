/*
 * Triggers that watch the event bus and tell a listener whether they are ready. Start and Stop in
 * the base class hold the listener and call the hooks, in which the subclasses register and
 * unregister their handlers. A handler ends in Report, which passes the state and the trigger
 * itself to the listener.
 */
#include "tutorial/triggers/GuideTriggers.h"

#include "core/log/Log.h"
#include "tutorial/directives/GuideEnums.h"
#include "ui/panels/UIMgr.h"
#include "ui/registry/UIDataTable.h"

namespace Zeb {

void ListeningTrigger::Start(Listener listener) {
    // Stored before watching begins, because a trigger may report from inside OnStartWatching, as
    // UINodeVisibleTrigger does.
    m_Listener = std::move(listener);
    OnStartWatching();
}

void ListeningTrigger::Stop() {
    OnStopWatching();
    m_Listener = nullptr;
}

void ListeningTrigger::Report(bool ready) {
    // A copy, since the report may run the guide to its end, and that stops this trigger.
    if (const Listener listener = m_Listener) listener(ready, this);
}

void EventTrigger::SetParam(const GuideParams& params) {
    const std::string* type = params.Text(0);
    const std::string* value = params.Text(1);
    m_TypeName = type ? *type : "";
    m_EnumName = value ? *value : "";
    try {
        m_EventID = GuideEnums::ValueOf(m_TypeName, m_EnumName);
    } catch (const std::exception& error) {
        Log::e(error);
        // An unknown name is logged and does not stop the caller; the id falls back to -1.
        m_EventID = -1;
    }
}

void RecheckingTrigger::OnStartWatching() {
    EventSystem::S()->Register(m_Key, Bind(this, &RecheckingTrigger::Recheck));
}

void RecheckingTrigger::OnStopWatching() {
    EventSystem::S()->UnRegister(m_Key, Bind(this, &RecheckingTrigger::Recheck));
}

void EventTrigger::OnStartWatching() {
    EventSystem::S()->Register(m_EventID, Bind(this, &EventTrigger::OnEvent));
}

void EventTrigger::OnStopWatching() {
    EventSystem::S()->UnRegister(m_EventID, Bind(this, &EventTrigger::OnEvent));
}

void EventTrigger::OnEvent() {
    // Set before the report, so that a listener that asks isReady gets true. Stop does not clear
    // it.
    m_IsReady = true;
    Report(true);
}

void TopPanelTrigger::SetParam(const GuideParams& params) {
    const std::string* panel = params.Text(0);
    m_UIID = panel ? UIDataTable::PanelName2UIID(*panel) : -1;
}

bool TopPanelTrigger::isReady() const {
    if (m_UIID < 0 || !UIMgr::Existing()) return false;
    // The list is null until one of these triggers has started; until then no panel is left out of
    // the search.
    const std::span<const UIKey> overlays =
        m_BlackList ? std::span<const UIKey>(*m_BlackList) : std::span<const UIKey>();
    return UIMgr::S()->FindTopPanel(overlays, false) == m_UIID;
}

void TopPanelTrigger::OnStartWatching() {
    if (!m_BlackList) {
        m_BlackList = std::make_unique<std::vector<UIKey>>();
        for (const char* overlay : {"GuideHandPanel", "HighlightMaskPanel"}) {
            m_BlackList->emplace_back(UIDataTable::PanelName2UIID(overlay));
        }
    }
    // Registers last, so that a recheck finds the list of overlays already built.
    RecheckingTrigger::OnStartWatching();
}

void UINodeVisibleTrigger::SetParam(const GuideParams& params) {
    m_Finder = params.Object<IUINodeFinder>(0);
}

void UINodeVisibleTrigger::OnStartWatching() {
    if (!m_Finder) Log::e("UINodeVisibleTrigger has no UI node finder as its first parameter, and is never ready.");
    EventSystem::S()->Register(EngineEventID::OnPanelUpdate, Bind(this, &UINodeVisibleTrigger::OnPanelUpdate));
    // The event only tells of later updates, so a node that is already there has to be reported
    // now.
    Report(isReady());
}

void UINodeVisibleTrigger::OnStopWatching() {
    EventSystem::S()->UnRegister(EngineEventID::OnPanelUpdate, Bind(this, &UINodeVisibleTrigger::OnPanelUpdate));
}

}  // namespace Zeb
