/*
 * Opens the menu in Awake and lets the control button toggle it, with both directions going
 * through Enter.
 */
#include "ui/toolkit/popups/PopupAction.h"

namespace Zeb {

void PopupAction::PopItem::Describe(Fields<PopItem>& fields) {
    fields.Add("m_StartPos", &PopItem::startPos);
    fields.Add("m_EndPos", &PopItem::endPos);
    fields.Add("m_ContextRoot", &PopItem::contextRoot);
    fields.Add("m_AnimSpeed", &PopItem::animSpeed);
    fields.Add("m_DirImage", &PopItem::dirImage);
}

void PopupAction::Describe(Fields<PopupAction>& fields) {
    fields.Add("m_PopItemArray", &PopupAction::m_PopItemArray);
    fields.Add("m_ControlButton", &PopupAction::m_ControlButton);
}

void PopupAction::Awake() {
    if (m_ControlButton) m_ControlButton->onClick += Bind(this, &PopupAction::OnClickControlButton);
    Pop();
}

void PopupAction::Enter(eState state, Vec3 PopItem::*destination) {
    // Entering the current state again does nothing. The first Pop passes because the state starts
    // as kNone, and an empty list leaves the state unchanged.
    if (m_PopItemArray.empty() || std::exchange(m_CurrentState, state) == state) return;
    for (const PopItem& item : m_PopItemArray) {
        // Slide returns its duration, so each arrow turns for just as long as its item moves.
        TurnArrow(item.dirImage, Slide(*item.contextRoot, item.*destination, item.animSpeed));
    }
}

}  // namespace Zeb
