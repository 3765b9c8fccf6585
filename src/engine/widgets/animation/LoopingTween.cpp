/*
 * Runs one tween from 0 to 1 and turns its progress into changes of position, rotation, scale and
 * alpha. Play notes the rest pose, builds the tween if none is alive and starts it; the tween then
 * calls Apply, which works from that pose. Pausing through OnDisable leaves m_Playing as it was,
 * so OnEnable can take up the animation again.
 */
#include "engine/widgets/animation/LoopingTween.h"

#include "engine/tween/Tweens.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/graphics/Graphic.h"

namespace Zeb::Engine {

void LoopingTween::Describe(Fields<LoopingTween>& fields) {
    fields.Add("move", &LoopingTween::m_Move);
    fields.Add("rotate", &LoopingTween::m_Rotate);
    fields.Add("scale", &LoopingTween::m_Scale);
    fields.Add("alpha", &LoopingTween::m_Alpha);
    fields.Add("seconds", &LoopingTween::m_Seconds);
    fields.Add("delay", &LoopingTween::m_Delay);
    fields.Add("ease", &LoopingTween::m_Ease);
    fields.Add("loops", &LoopingTween::m_Loops);
    fields.Add("looping", &LoopingTween::m_Looping);
    fields.Add("ignoreTimeScale", &LoopingTween::m_IgnoreTimeScale);
    fields.Add("playing", &LoopingTween::m_Playing);
}

void LoopingTween::Play() {
    m_Playing = true;
    if (!isActiveAndEnabled()) return;
    // Read once and then kept: a second reading after a pause would take a half-turned or
    // half-faded pose for the start.
    if (!m_Rest) {
        const auto* group = GetComponent<CanvasGroup>();
        const auto* graphic = GetComponent<Graphic>();
        const float alpha = group ? group->alpha() : (graphic ? graphic->alpha() : 1);
        m_Rest = Pose{transform().localRotation(), transform().localScale(), alpha};
    }
    // Duration, delay, ease and loops are read only here; a tween that is still alive just
    // resumes.
    if (!m_Tween.isAlive()) {
        m_Tween = Tweens::Between(this, 0.0F, 1.0F, m_Seconds, [this](float progress) { Apply(progress); });
        m_Tween.Eased(m_Ease).Delayed(m_Delay).Repeat(m_Loops, m_Looping);
        if (m_IgnoreTimeScale) m_Tween.IgnoreTimeScale();
    }
    m_Tween.Play();
}

void LoopingTween::Pause() {
    m_Playing = false;
    m_Tween.Pause();
}

void LoopingTween::OnEnable() {
    if (m_Playing) Play();
}

void LoopingTween::Apply(float progress) {
    Transform& placement = transform();
    // Moving by steps lets the object be placed anew, by its anchors or by code, while it bobs.
    const float step = progress - std::exchange(m_Progress, progress);
    // With a move of 10, going from progress 0.25 to 0.5 adds 2.5, and going back to 0.25 takes it
    // away again.
    if (m_Move) placement.SetLocalPosition(placement.localPosition() + *m_Move * step);
    if (m_Rotate) placement.SetLocalRotation(m_Rest->rotation * FromEuler(*m_Rotate * progress));
    if (m_Scale) placement.SetLocalScale(m_Rest->scale * Lerp(Vec3(1), *m_Scale, progress));
    if (!m_Alpha) return;
    const float alpha = Lerp(m_Rest->alpha, *m_Alpha, progress);
    // The same order of choice as in Play, so alpha is written to the kind of component it was
    // read from.
    if (auto* group = GetComponent<CanvasGroup>()) {
        group->SetAlpha(alpha);
    } else if (auto* graphic = GetComponent<Graphic>()) {
        graphic->SetAlpha(alpha);
    }
}

}  // namespace Zeb::Engine
