#pragma once

#include <memory>
#include <vector>

#include "ui/panels/AbstractPanel.h"

namespace Zeb {

/// A stack of panels opened one over the other. All stay open, but only the newest is seen.
class PanelChain {
public:
    class OpenAction final : public Trackable {
    public:
        OpenAction(UIKey uiID, AbstractPanel* masterPanel) : m_MasterPanel(masterPanel), m_UIID(uiID) {}

        void SetParam(EventArgs args) { m_Args = std::move(args); }
        void Show();
        void Hide() { SetVisible(false); }
        /// Does nothing until the panel has opened.
        void Close();
        void OnPanelOpen(AbstractPanel* panel);

    private:
        void SetVisible(bool visible);

        Handle<AbstractPanel> m_Panel;
        Handle<AbstractPanel> m_MasterPanel;
        UIKey m_UIID;
        bool m_VisibleFlag = true;
        EventArgs m_Args;
    };

    /// With a master, the panel opens as its depend panel.
    void Open(UIKey uiID, AbstractPanel* masterPanel = nullptr, EventArgs args = {});
    void CloseTopPanel();
    void CloseRootPanel();

    int panelCount() const { return static_cast<int>(m_Stack.size()); }
    AbstractPanel* rootPanel() const { return m_RootPanel; }
    void setRootPanel(AbstractPanel* panel) { m_RootPanel = panel; }

private:
    std::vector<std::unique_ptr<OpenAction>> m_Stack;
    Handle<AbstractPanel> m_RootPanel;
};

}  // namespace Zeb
