/*
 * Gathers the settings of a message box through chained setters and shows it when asked.
 * CreateBuilder() gives a new builder at each call, so separate requests share no settings, while
 * one builder can be shown more than once.
 */
#pragma once

#include <string>

#include "core/singleton/TSingleton.h"
#include "ui/toolkit/panels/MsgBoxPanel.h"

namespace Zeb {

/// Shows a message box over everything.
class MsgBox final : public TSingleton<MsgBox> {
public:
    class MsgBoxBuilder {
    public:
        MsgBoxBuilder& SetTitle(std::string title) { return Set(m_Title, std::move(title)); }
        MsgBoxBuilder& SetContext(std::string context) { return Set(m_Context, std::move(context)); }
        MsgBoxBuilder& SetModal(bool modal) { return Set(m_IsModal, modal); }
        MsgBoxBuilder& SetOkListener(Run<> listener) { return Set(m_OkListener, std::move(listener)); }
        MsgBoxBuilder& SetCancelListener(Run<> listener) { return Set(m_CancelListener, std::move(listener)); }
        MsgBoxBuilder& SetUIStyle(MsgBoxUIStyle style) { return Set(m_UIStyle, style); }
        MsgBoxBuilder& SetOKButtonTitle(std::string title) { return Set(m_OKButtonTitle, std::move(title)); }
        MsgBoxBuilder& SetCancelButtonTitle(std::string title) { return Set(m_CancelButtonTitle, std::move(title)); }

        /// Clears all but the style.
        void Reset() { *this = MsgBoxBuilder().SetUIStyle(m_UIStyle); }
        /// Shows what is set now; the builder need not last until the box is open.
        void Show() const;

    private:
        // Value is deduced from both arguments, so a setter has to pass exactly the type of its
        // field. The returned reference is for chaining: one kept from a chain that began with
        // CreateBuilder() dangles after the statement.
        template <class Value>
        MsgBoxBuilder& Set(Value& field, Value value) {
            field = std::move(value);
            return *this;
        }

        void Fill(MsgBoxPanel& box) const;

        std::string m_Title;
        std::string m_Context;
        bool m_IsModal = false;
        Run<> m_OkListener;
        Run<> m_CancelListener;
        // Title, text and two buttons; the single centre button needs another style.
        MsgBoxUIStyle m_UIStyle = MsgBoxUIStyle::Default;
        // Left empty, the buttons read "OK" and "Cancel".
        std::string m_OKButtonTitle;
        std::string m_CancelButtonTitle;
    };

    MsgBoxBuilder CreateBuilder() const { return {}; }
    void Show(std::string title, std::string context, bool modal, MsgBoxUIStyle style, Run<> onOk = {},
              Run<> onCancel = {}, std::string okTitle = {}, std::string cancelTitle = {}) const;
};

}  // namespace Zeb
