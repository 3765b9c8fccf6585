/*
 * Asks before quitting: OK ends the application, while Cancel and the back key both close the
 * panel. A mask opens along with it as a depend panel.
 */
#include "ui/toolkit/panels/ExitPanel.h"

#include "engine/Application.h"
#include "ui/common/MaskPanel.h"

namespace Zeb {

void ExitPanel::Describe(Fields<ExitPanel>& fields) {
    fields.Inherit<AbstractPanel>();
    fields.Add("m_OkButton", &ExitPanel::m_OkButton);
    fields.Add("m_CancelButton", &ExitPanel::m_CancelButton);
}

void ExitPanel::OnUIInit() {
    m_OkButton->onClick += Bind(this, &ExitPanel::OnClickOKButton);
    m_CancelButton->onClick += Bind(this, &ExitPanel::CloseSelfPanel);
}

void ExitPanel::OnPanelOpen(const EventArgs&) {
    OpenDependPanel(EngineUI::MaskPanel, MaskPanel::BELOW_MASTER);
}

void ExitPanel::OnClickOKButton() {
    // The panel is not closed first, so nothing here sends the banner event of OnClose().
    Application::Quit();
}

BackKeyCodeResult ExitPanel::OnBackKeyDown() {
    CloseSelfPanel();
    return BackKeyCodeResult::PROCESS_AND_BLOCK;
}

}  // namespace Zeb
