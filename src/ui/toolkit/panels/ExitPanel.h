#pragma once

#include "engine/widgets/controls/Button.h"
#include "ui/panels/AbstractPanel.h"

namespace Zeb {

/// Asks whether to quit. It has no row in the registry: this game quits at a second press of the back key.
class ExitPanel final : public AbstractPanel {
public:
    static void Describe(Fields<ExitPanel>& fields);

    BackKeyCodeResult OnBackKeyDown() override;

private:
    void OnUIInit() override;
    void OnOpen() override { SendEvent(EngineEventID::OnNeedHideBanner); }
    void OnPanelOpen(const EventArgs& args) override;
    void OnClose() override { SendEvent(EngineEventID::OnNeedShowBanner); }
    void OnClickOKButton();

    Handle<Button> m_OkButton;
    Handle<Button> m_CancelButton;
};

}  // namespace Zeb
