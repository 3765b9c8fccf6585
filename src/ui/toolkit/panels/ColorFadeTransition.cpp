/*
 * Changes panels under a fade: opening starts the fade-in, its callback starts the fade-out and
 * swaps the panels, and the callback of the fade-out closes this panel.
 */
#include "ui/toolkit/panels/ColorFadeTransition.h"

#include "ui/panels/UIMgr.h"

namespace Zeb {

void ColorFadeTransition::Describe(Fields<ColorFadeTransition>& fields) {
    fields.Inherit<AbstractPanel>();
    fields.Add("m_Fade", &ColorFadeTransition::m_Fade);
}

void ColorFadeTransition::OnPanelOpen(const EventArgs& args) {
    // Without a request in the arguments, a default builder stands in.
    m_Fade->FadeIn(Bind(this, &ColorFadeTransition::OnCovered, args.GetOr(0, TransitionHelper::CreateBuilder())));
}

void ColorFadeTransition::OnCovered(const TransitionHelper::OpenParam& request) {
    m_Fade->FadeOut(Bind(this, &ColorFadeTransition::CloseSelfPanel));
    if (request.needClosePrePanel()) UIMgr::S()->ClosePanel(request.prePanel());
    // With NO_PANEL the cover lifts and no new panel is opened.
    if (request.nextPanelUIID() != NO_PANEL) UIMgr::S()->OpenPanel(request.nextPanelUIID(), request.args());
}

}  // namespace Zeb
