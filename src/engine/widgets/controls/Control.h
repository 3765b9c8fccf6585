#pragma once

#include "engine/widgets/RectTransform.h"
#include "engine/widgets/events/PointerEvent.h"

namespace Zeb::Engine {

/// Base of the widgets that are pressed. It is hit through any graphic on or below its object. It gives under the
/// finger and springs back, in the drawing only, so its transform is free for other animations.
class Control : public Widget, public PressHandler, public ClickHandler {
public:
    static void Describe(Fields<Control>& fields);

    bool interactable() const { return m_Interactable; }
    void SetInteractable(bool interactable) { m_Interactable = interactable; }
    /// Whether a click would do anything: it is enabled and interactable, and no canvas group above it says otherwise.
    bool IsUsable() const;

    /// The scale at which it is drawn just now.
    float pressScale() const;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& /*event*/) override { m_Held = false; }
    void OnPointerClick(const PointerEvent& event) override;

protected:
    virtual void OnClicked() = 0;

    void Update() override;
    void OnDisable() override;

private:
    bool m_Interactable = true;
    float m_PressedScale = 0.92F;
    bool m_Held = false;
    /// From 0, pressed in, to 1, at rest.
    float m_Recovery = 1;
};

}  // namespace Zeb::Engine
