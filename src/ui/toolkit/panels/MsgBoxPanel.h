#pragma once

#include <string_view>

#include "engine/widgets/controls/Button.h"
#include "engine/widgets/text/Text.h"
#include "ui/panels/AbstractPanel.h"

namespace Zeb {

/// Which parts of a message box show: four bits, and their usual combinations.
enum class MsgBoxUIStyle {
    NONE = 0,
    ShowTitle = 1,
    ShowContext = 2,
    ShowOneButton = 4,
    ShowTwoButton = 8,
    S_Title_Ok = ShowTitle | ShowOneButton,
    S_Context_OK = ShowContext | ShowOneButton,
    S_Title_Context_OK = ShowTitle | ShowContext | ShowOneButton,
    S_Title_YesNo = ShowTitle | ShowTwoButton,
    S_Context_YesNo = ShowContext | ShowTwoButton,
    Default = ShowTitle | ShowContext | ShowTwoButton,
};

/// A title, a text and one or two buttons. MsgBox opens and fills it.
class MsgBoxPanel final : public AbstractPanel {
public:
    static void Describe(Fields<MsgBoxPanel>& fields);

    /// Whether every bit of the mask is set.
    static bool CheckBit(int value, int mask) { return (value & mask) == mask; }
    static bool CheckBit(MsgBoxUIStyle value, MsgBoxUIStyle mask) {
        return CheckBit(static_cast<int>(value), static_cast<int>(mask));
    }
    bool CheckEnable(MsgBoxUIStyle mask) const { return CheckBit(m_UIStyle, mask); }

    void setUIStyle(MsgBoxUIStyle style);
    void setTitle(std::string_view title) { m_Title->SetText(title); }
    void setContext(std::string_view context) { m_Context->SetText(context); }
    void setOkListener(Run<> listener) { m_OkListener = std::move(listener); }
    void setCancelListener(Run<> listener) { m_CancelListener = std::move(listener); }
    /// An empty title stands for "OK", or for "Cancel".
    void setOkButtonTitle(std::string_view title);
    void setCancelButtonTitle(std::string_view title) { m_CancelButtonText->SetText(title.empty() ? "Cancel" : title); }
    /// A modal box dims the panels below it and takes their input.
    void setModal(bool modal);

private:
    void OnUIInit() override;
    void OnOpen() override;
    void OnClose() override { m_OkListener = m_CancelListener = nullptr; }

    void UpdateStyle();
    void Answer(bool ok);

    Handle<Text> m_Title;
    Handle<Text> m_Context;
    Handle<Button> m_OkButton;
    Handle<Button> m_CancelButton;
    Handle<Button> m_CenterButton;
    Handle<Text> m_OkButtonText;
    Handle<Text> m_CancelButtonText;
    Handle<Text> m_CenterButtonText;
    /// What the title is written on.
    Handle<SceneObject> m_TitleRibbon;
    Handle<SceneObject> m_Dim;
    Run<> m_OkListener;
    Run<> m_CancelListener;
    MsgBoxUIStyle m_UIStyle = MsgBoxUIStyle::NONE;
};

}  // namespace Zeb
