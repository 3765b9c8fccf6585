#pragma once

#include "ui/panels/AbstractPanel.h"
#include "ui/toolkit/panels/TipsBehaviour.h"

namespace Zeb {

/// Closes its panel at a tap outside it.
class TipsPanel final : public TipsBehaviour {
public:
    static void Describe(Fields<TipsPanel>& fields);

    /// Is called in place of closing.
    void SetOnClickEmptyListener(Run<> listener) { m_Listener = std::move(listener); }

private:
    void Awake() override;
    void OnDestroy() override;
    void OnClickEmptyArea() override;
    void OnParentPanelEvent(int key, const EventArgs& payload);
    void OnPanelUpdate();

    Handle<AbstractPanel> m_Panel;
    /// Ignores taps while another panel is on top.
    bool m_CheckOnlyTop = true;
    bool m_UseHideAnim = false;
    Run<> m_Listener;
    int m_PanelID = NO_PANEL;
    std::int64_t m_PanelEventFrame = -1;
};

}  // namespace Zeb
