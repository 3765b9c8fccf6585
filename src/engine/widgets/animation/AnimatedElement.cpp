/*
 * Shows and hides an element by driving one number, its presence, from which alpha, scale and
 * offset follow. Initialize records the rest pose and finds or adds the CanvasGroup, and
 * everything else depends on both, so Show and Hide call it first when needed. Both then set the
 * visible flag and start a tween in Play, which ends in Settle. Enabled elements are kept in a
 * shared list, so that they can be reached by name.
 */
#include "engine/widgets/animation/AnimatedElement.h"

#include "engine/system/Immortal.h"
#include "engine/tween/Tweens.h"
#include "engine/widgets/Canvas.h"

namespace Zeb::Engine {
namespace {

std::vector<AnimatedElement*>& EnabledElements() {
    return Immortal<std::vector<AnimatedElement*>>();
}

}  // namespace

void AnimatedElement::Describe(Fields<AnimatedElement>& fields) {
    fields.Add("name", &AnimatedElement::m_ElementName);
    fields.Add("category", &AnimatedElement::m_Category);
    fields.Add("startHidden", &AnimatedElement::m_StartHidden);
    fields.Add("animateAtStart", &AnimatedElement::m_AnimateAtStart);
    fields.Add("target", &AnimatedElement::m_Target);
    fields.Add("scale", &AnimatedElement::m_Scale);
    fields.Add("offset", &AnimatedElement::m_Offset);
    fields.Add("fade", &AnimatedElement::m_Fade);
    fields.Add("showSeconds", &AnimatedElement::m_ShowSeconds);
    fields.Add("hideSeconds", &AnimatedElement::m_HideSeconds);
    fields.Add("showEase", &AnimatedElement::m_ShowEase);
    fields.Add("hideEase", &AnimatedElement::m_HideEase);
}

std::vector<Handle<AnimatedElement>> AnimatedElement::Named(std::string_view name, std::string_view category) {
    std::vector<Handle<AnimatedElement>> named;
    for (AnimatedElement* element : EnabledElements()) {
        if (element->elementName() == name && element->m_Category == category) named.emplace_back(element);
    }
    return named;
}

void AnimatedElement::ShowNamed(std::string_view name, std::string_view category) {
    // Listeners may enable, disable or destroy elements while this runs. Named has copied the
    // matches into handles, so the shared list can change, and each handle is tested just before
    // its use.
    for (const auto& element : Named(name, category)) {
        if (element) element->Show();
    }
}

void AnimatedElement::HideNamed(std::string_view name, std::string_view category, bool instantly) {
    for (const auto& element : Named(name, category)) {
        if (element) element->Hide(instantly);
    }
}

void AnimatedElement::OnEnable() {
    EnabledElements().push_back(this);
}

void AnimatedElement::OnDisable() {
    std::erase(EnabledElements(), this);
}

void AnimatedElement::Start() {
    if (!m_Rest) Initialize();
    if (m_AnimateAtStart) Show();
}

void AnimatedElement::Initialize() {
    // The rest pose is taken only once. A second call in the middle of an animation would
    // otherwise record a shrunken or shifted pose as the one to return to.
    if (!m_Rest) m_Rest = Pose{target().anchoredPosition(), target().localScale()};
    m_Group = &object().GetOrAddComponent<CanvasGroup>();
    m_Tween.Kill();
    SetVisible(!m_StartHidden);
    Settle();
}

void AnimatedElement::Show(bool instantly) {
    if (!m_Rest) Initialize();
    SetVisible(true);
    // Jumps to the hidden pose even if the element is already in view. Hide has no such step and
    // starts from the presence reached so far, such as 0.4 of a showing cut short.
    SetPresence(0);
    Play(instantly ? 0 : m_ShowSeconds, m_ShowEase);
}

void AnimatedElement::Hide(bool instantly) {
    if (!m_Rest) Initialize();
    if (!m_Visible) return;
    SetVisible(false);
    Play(instantly ? 0 : m_HideSeconds, m_HideEase);
}

void AnimatedElement::Play(float seconds, Ease ease) {
    m_Tween.Kill();
    // A listener of the start may well reverse the element, so this run's tween is kept at hand.
    const Tween tween = m_Tween =
        Tweens::Between(this, m_Presence, m_Visible ? 1.0F : 0.0F, seconds, [this](float to) { SetPresence(to); })
            .Eased(ease)
            .IgnoreTimeScale()
            .WhenDone([this] {
                // Settles before the callback, so that a listener finds the final state and may
                // start the next run from it.
                Settle();
                (m_Visible ? onShowFinish : onHideFinish)();
            });
    (m_Visible ? onShowStart : onHideStart)();
    // Completes this run's own tween rather than m_Tween, which a start listener may have replaced
    // by calling Show or Hide.
    if (seconds <= 0) tween.Complete();
}

void AnimatedElement::SetVisible(bool visible) {
    m_Visible = visible;
    m_Group->SetInteractable(visible);
    // While it is hiding, the element still stops the pointer although its controls are off.
    // Settle lets the pointer through once it is gone.
    m_Group->SetBlocksRaycasts(true);
}

void AnimatedElement::Settle() {
    SetPresence(m_Visible ? 1 : 0);
    // Without a fade SetPresence leaves alpha at 1, so a hidden element would still be drawn if
    // this did not set it to 0.
    m_Group->SetAlpha(m_Presence);
    m_Group->SetBlocksRaycasts(m_Visible);
}

// Needs m_Rest and m_Group to be set. At presence 0.5 a hidden scale of 0.7 gives 0.85 of the rest
// scale, and an offset of 100 gives 50. An overshoot above 1 does not reach alpha, which the group
// clamps.
void AnimatedElement::SetPresence(float presence) {
    m_Presence = presence;
    m_Group->SetAlpha(m_Fade ? presence : 1);
    // What the element does not animate is left to others, such as a manager that parks the object.
    if (m_Scale != 1) target().SetLocalScale(m_Rest->scale * Lerp(m_Scale, 1.0F, presence));
    if (m_Offset != Vec2(0)) target().SetAnchoredPosition(m_Rest->position + m_Offset * (1 - presence));
}

}  // namespace Zeb::Engine
