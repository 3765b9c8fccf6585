/*
 * Fills and runs a message box whose parts are switched by the bits of a style. The OK and centre
 * buttons give the same answer: they share listener and title, and the style decides which of them
 * shows.
 */
#include "ui/toolkit/panels/MsgBoxPanel.h"

#include "engine/widgets/animation/AnimatedElement.h"

namespace Zeb {

void MsgBoxPanel::Describe(Fields<MsgBoxPanel>& fields) {
    fields.Inherit<AbstractPanel>();
    fields.Add("m_Title", &MsgBoxPanel::m_Title);
    fields.Add("m_Context", &MsgBoxPanel::m_Context);
    fields.Add("m_OkButton", &MsgBoxPanel::m_OkButton);
    fields.Add("m_CancelButton", &MsgBoxPanel::m_CancelButton);
    fields.Add("m_CenterButton", &MsgBoxPanel::m_CenterButton);
    fields.Add("m_OkButtonText", &MsgBoxPanel::m_OkButtonText);
    fields.Add("m_CancelButtonText", &MsgBoxPanel::m_CancelButtonText);
    fields.Add("m_CenterButtonText", &MsgBoxPanel::m_CenterButtonText);
    fields.Add("m_TitleRibbon", &MsgBoxPanel::m_TitleRibbon);
    fields.Add("m_Dim", &MsgBoxPanel::m_Dim);
}

void MsgBoxPanel::OnUIInit() {
    m_OkButton->onClick += Bind(this, &MsgBoxPanel::Answer, true);
    m_CenterButton->onClick += Bind(this, &MsgBoxPanel::Answer, true);
    m_CancelButton->onClick += Bind(this, &MsgBoxPanel::Answer, false);
}

void MsgBoxPanel::OnOpen() {
    // The animation is optional; a box without the element opens all the same.
    if (auto* element = GetComponent<AnimatedElement>()) element->Show();
}

void MsgBoxPanel::setUIStyle(MsgBoxUIStyle style) {
    m_UIStyle = style;
    UpdateStyle();
}

void MsgBoxPanel::UpdateStyle() {
    using enum MsgBoxUIStyle;
    m_TitleRibbon->SetActive(CheckEnable(ShowTitle));
    m_Title->object().SetActive(CheckEnable(ShowTitle));
    m_Context->object().SetActive(CheckEnable(ShowContext));
    m_OkButton->object().SetActive(CheckEnable(ShowTwoButton));
    m_CancelButton->object().SetActive(CheckEnable(ShowTwoButton));
    // Two buttons win if both bits are set. Default is 1 + 2 + 8 = 11, which shows the pair and
    // hides this one; S_Title_Ok is 1 + 4 = 5, which shows only this one.
    m_CenterButton->object().SetActive(CheckEnable(ShowOneButton) && !CheckEnable(ShowTwoButton));
}

// Both texts are written whatever the style, so title and style can be set in either order.
void MsgBoxPanel::setOkButtonTitle(std::string_view title) {
    if (title.empty()) title = "OK";
    m_OkButtonText->SetText(title);
    m_CenterButtonText->SetText(title);
}

void MsgBoxPanel::setModal(bool modal) {
    setHideMask(modal ? PanelHideMask::UnInteractive : PanelHideMask::None);
    m_Dim->SetActive(modal);
}

void MsgBoxPanel::Answer(bool ok) {
    // Closing comes first, or it would also close a box that the listener has just shown.
    const Run<> listener = ok ? m_OkListener : m_CancelListener;
    // OnClose() empties both listeners, which is why the one to call is copied before.
    CloseSelfPanel();
    listener();
}

}  // namespace Zeb
