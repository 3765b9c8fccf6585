#pragma once

#include "ui/toolkit/effects/SwitchAnimShaderEffect.h"
#include "ui/toolkit/panels/TransitionHelper.h"

namespace Zeb {

/// Covers the screen with a colour, uncovers it and closes. Opened as a top panel with a `TransitionHelper::OpenParam`,
/// it changes the panels while they are covered.
class ColorFadeTransition final : public AbstractPanel {
public:
    static void Describe(Fields<ColorFadeTransition>& fields);

    BackKeyCodeResult OnBackKeyDown() override { return BackKeyCodeResult::PROCESS_AND_BLOCK; }

private:
    void OnPanelOpen(const EventArgs& args) override;
    void OnClose() override { m_Fade->Stop(); }
    void OnCovered(const TransitionHelper::OpenParam& request);

    Handle<SwitchAnimShaderEffect> m_Fade;
};

}  // namespace Zeb
