#pragma once

#include <memory>

#include "ui/panels/AbstractPanel.h"

namespace Zeb {

/// The side that runs a transition.
class ITransitionHandler {
public:
    virtual ~ITransitionHandler() = default;

    virtual AbstractPanel* transitionPanel() = 0;
    virtual void OnTransitionPrepareFinish() = 0;
    virtual void OnTransitionInFinish() = 0;
    virtual void OnTransitionOutFinish() = 0;
};

/// Animates the change from one panel to the next, and reports each step to its handler.
class ITransitionAction {
public:
    virtual ~ITransitionAction() = default;

    virtual ITransitionHandler* transitionHandler() const = 0;
    virtual void setTransitionHandler(ITransitionHandler* handler) = 0;
    /// Whether the next panel comes in while the last one goes out.
    virtual bool transitionSameTime() const = 0;
    virtual void PrepareTransition() = 0;
    virtual void TransitionIn(AbstractPanel* panel) = 0;
    virtual void TransitionOut(AbstractPanel* panel) = 0;
    virtual void OnTransitionDestroy() = 0;
    virtual void OnNextPanelReady() = 0;
};

namespace TransitionHelper {

/// A request for a change of screens, which a transition panel gets as its open argument.
class OpenParam {
public:
    OpenParam& SetNextPanelUIID(UIKey uiID);
    OpenParam& SetTransitionAction(std::shared_ptr<ITransitionAction> action);
    OpenParam& SetNeedClosePrePanel(bool close);
    OpenParam& SetPrePanel(AbstractPanel* panel);
    OpenParam& SetOpenParam(EventArgs args);

    AbstractPanel* prePanel() const { return m_PrePanel; }
    int nextPanelUIID() const { return m_NextPanelUIID; }
    bool needClosePrePanel() const { return m_NeedClosePrePanel; }
    const EventArgs& args() const { return m_Args; }
    ITransitionAction* action() const { return m_Action.get(); }

    /// Hands the request to the panel registered as `EngineUI::TransitionPanel`; this game registers none.
    void Open() const;

private:
    Handle<AbstractPanel> m_PrePanel;
    int m_NextPanelUIID = NO_PANEL;
    bool m_NeedClosePrePanel = false;
    EventArgs m_Args;
    std::shared_ptr<ITransitionAction> m_Action;
};

inline OpenParam CreateBuilder() {
    return {};
}

}  // namespace TransitionHelper

}  // namespace Zeb
