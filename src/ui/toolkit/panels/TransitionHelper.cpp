/*
 * Gathers the details of a change of screens through setters that return the same request, so that
 * calls can be chained, and ends with Open, which passes the whole request as the one argument of
 * the transition panel.
 */
#include "ui/toolkit/panels/TransitionHelper.h"

#include "ui/panels/UIMgr.h"

namespace Zeb::TransitionHelper {

OpenParam& OpenParam::SetNextPanelUIID(UIKey uiID) {
    m_NextPanelUIID = uiID.value();
    return *this;
}

OpenParam& OpenParam::SetTransitionAction(std::shared_ptr<ITransitionAction> action) {
    m_Action = std::move(action);
    return *this;
}

OpenParam& OpenParam::SetNeedClosePrePanel(bool close) {
    m_NeedClosePrePanel = close;
    return *this;
}

OpenParam& OpenParam::SetPrePanel(AbstractPanel* panel) {
    m_PrePanel = panel;
    return *this;
}

OpenParam& OpenParam::SetOpenParam(EventArgs args) {
    m_Args = std::move(args);
    return *this;
}

void OpenParam::Open() const {
    UIMgr::S()->OpenTopPanel(EngineUI::TransitionPanel, nullptr, EventArgs::Of(*this));
}

}  // namespace Zeb::TransitionHelper
