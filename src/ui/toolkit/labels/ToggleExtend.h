/*
 * Mirrors a toggle into two objects, one active while the other is not. Without a toggle both stay
 * as they are.
 */
#pragma once

#include "core/Prelude.h"
#include "engine/widgets/controls/Toggle.h"

namespace Zeb {

/// Shows one object while a toggle is on, and another while it is off.
class ToggleExtend final : public Component {
public:
    static void Describe(Fields<ToggleExtend>& fields) {
        fields.Add("m_Toggle", &ToggleExtend::m_Toggle);
        fields.Add("m_EnableStateRoot", &ToggleExtend::m_EnableStateRoot);
        fields.Add("m_DisableStateRoot", &ToggleExtend::m_DisableStateRoot);
    }

private:
    void Awake() override {
        if (!m_Toggle) m_Toggle = GetComponent<Toggle>();
        if (!m_Toggle) return;
        m_Toggle->onValueChanged += Bind(this, &ToggleExtend::Apply);
        // The event tells of changes, so the state at the start has to be applied by hand.
        Apply(m_Toggle->isOn());
    }

    void Apply(bool on) {
        // Either object may be missing; the other is still switched.
        if (m_EnableStateRoot) m_EnableStateRoot->SetActive(on);
        if (m_DisableStateRoot) m_DisableStateRoot->SetActive(!on);
    }

    Handle<Toggle> m_Toggle;
    Handle<SceneObject> m_EnableStateRoot;
    Handle<SceneObject> m_DisableStateRoot;
};

}  // namespace Zeb
