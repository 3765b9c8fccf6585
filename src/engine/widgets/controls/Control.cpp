#include "engine/widgets/controls/Control.h"

#include "engine/input/Input.h"
#include "engine/system/Clock.h"
#include "engine/tween/Ease.h"
#include "engine/widgets/Canvas.h"

namespace Zeb::Engine {
namespace {

constexpr float RECOVERY_SECONDS = 0.22F;
constexpr Easing SPRING_BACK{.ease = Ease::OutBack, .amplitude = 3.5F};

}  // namespace

void Control::Describe(Fields<Control>& fields) {
    fields.Add("interactable", &Control::m_Interactable);
    fields.Add("pressedScale", &Control::m_PressedScale);
}

bool Control::IsUsable() const {
    for (const SceneObject* above = &object(); above; above = above->parent()) {
        const auto* group = above->GetComponent<CanvasGroup>();
        if (group && group->enabled() && !group->interactable()) return false;
    }
    return m_Interactable && isActiveAndEnabled();
}

float Control::pressScale() const {
    return m_Recovery < 1 ? Lerp(m_PressedScale, 1.0F, static_cast<float>(SPRING_BACK(m_Recovery))) : 1;
}

void Control::OnPointerDown(const PointerEvent& /*event*/) {
    if (!IsUsable()) return;
    // It goes in at once, so that even the shortest tap shows.
    m_Held = true;
    m_Recovery = 0;
}

void Control::OnPointerClick(const PointerEvent& /*event*/) {
    if (IsUsable()) OnClicked();
}

void Control::Update() {
    if (m_Recovery >= 1) return;
    // A press that code handed over may never be followed by a release.
    m_Held = m_Held && Input::IsPointerHeld();
    if (!m_Held) m_Recovery += Clock::unscaledDeltaTime() / RECOVERY_SECONDS;
}

void Control::OnDisable() {
    m_Held = false;
    m_Recovery = 1;
}

}  // namespace Zeb::Engine
