/*
 * Hands a finished request to the message box panel. Show() asks for the panel and passes a
 * callback, which runs Fill() on it.
 */
#include "ui/toolkit/panels/MsgBox.h"

#include "ui/panels/UIMgr.h"

namespace Zeb {

void MsgBox::MsgBoxBuilder::Show() const {
    // Capturing *this copies the builder; a plain this would dangle for the temporary that
    // MsgBox::Show() uses.
    UIMgr::S()->OpenTopPanel(EngineUI::MsgBoxPanel, [request = *this](AbstractPanel* panel) {
        if (auto* box = dynamic_cast<MsgBoxPanel*>(panel)) request.Fill(*box);
    });
}

// Writes every setting, the empty ones too, so that none stays from an earlier use of the same
// panel.
void MsgBox::MsgBoxBuilder::Fill(MsgBoxPanel& box) const {
    box.setUIStyle(m_UIStyle);
    box.setTitle(m_Title);
    box.setContext(m_Context);
    box.setOkListener(m_OkListener);
    box.setCancelListener(m_CancelListener);
    box.setOkButtonTitle(m_OKButtonTitle);
    box.setCancelButtonTitle(m_CancelButtonTitle);
    box.setModal(m_IsModal);
}

void MsgBox::Show(std::string title, std::string context, bool modal, MsgBoxUIStyle style, Run<> onOk, Run<> onCancel,
                  std::string okTitle, std::string cancelTitle) const {
    CreateBuilder()
        .SetTitle(std::move(title))
        .SetContext(std::move(context))
        .SetModal(modal)
        .SetUIStyle(style)
        .SetOkListener(std::move(onOk))
        .SetCancelListener(std::move(onCancel))
        .SetOKButtonTitle(std::move(okTitle))
        .SetCancelButtonTitle(std::move(cancelTitle))
        .Show();
}

}  // namespace Zeb
