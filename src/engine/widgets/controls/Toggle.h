#pragma once

#include "engine/widgets/controls/Control.h"

namespace Zeb::Engine {

/// A switch that a click flips. Of toggles that name the same group object, which must be above them, turning one on
/// turns the others off, and a click never turns one off.
class Toggle final : public Control {
public:
    static void Describe(Fields<Toggle>& fields);

    bool isOn() const { return m_IsOn; }
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);

    Callback<bool> onValueChanged;

private:
    void Awake() override { SetIsOnWithoutNotify(m_IsOn); }
    void OnClicked() override { SetIsOn(m_Group || !m_IsOn); }

    bool m_IsOn = false;
    /// Active exactly while the toggle is on.
    Handle<SceneObject> m_Checkmark;
    Handle<SceneObject> m_Group;
};

}  // namespace Zeb::Engine
