/*
 * Switches its object between two set scales on press and release.
 */
#pragma once

#include "core/Prelude.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/events/PointerEvent.h"

namespace Zeb {

/// Shrinks its object while it is pressed.
class PopButton final : public Component, public PressHandler {
public:
    static void Describe(Fields<PopButton>& fields) {
        fields.Add("m_ClickDownScale", &PopButton::m_ClickDownScale);
        fields.Add("m_NormalScale", &PopButton::m_NormalScale);
    }

    void OnPointerDown(const PointerEvent& /*event*/) override { transform().SetLocalScale(m_ClickDownScale); }
    // Sets m_NormalScale rather than the scale from before the press, so an object that rests at
    // another size needs that field to match.
    void OnPointerUp(const PointerEvent& /*event*/) override { transform().SetLocalScale(m_NormalScale); }

private:
    Vec3 m_ClickDownScale{0.95F};
    Vec3 m_NormalScale{1};
};

}  // namespace Zeb
