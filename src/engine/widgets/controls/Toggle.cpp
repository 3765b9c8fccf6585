/*
 * Keeps the state, the checkmark and the other toggles of a group in step, notifying only on a
 * change made through SetIsOn.
 */
#include "engine/widgets/controls/Toggle.h"

namespace Zeb::Engine {

void Toggle::Describe(Fields<Toggle>& fields) {
    fields.Inherit<Control>();
    fields.Add("isOn", &Toggle::m_IsOn);
    fields.Add("checkmark", &Toggle::m_Checkmark);
    fields.Add("group", &Toggle::m_Group);
}

void Toggle::SetIsOn(bool on) {
    if (on == m_IsOn) return;
    SetIsOnWithoutNotify(on);
    if (on && m_Group) {
        for (Toggle* other : m_Group->GetComponentsInChildren<Toggle>(Search::IncludeInactive)) {
            // The nested call passes false, so it skips this loop, and the others report before
            // this toggle does.
            if (other != this && other->m_Group.get() == m_Group.get()) other->SetIsOn(false);
        }
    }
    onValueChanged(on);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    m_IsOn = on;
    if (m_Checkmark) m_Checkmark->SetActive(on);
}

}  // namespace Zeb::Engine
