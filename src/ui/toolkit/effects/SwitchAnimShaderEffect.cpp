/*
 * Animates the iris by tweening one shader value between two fixed ends. `FadeIn` brings the image
 * in and so closes the iris, while `FadeOut` opens it. Both go through `Fade`, which kills the
 * running tween first, so that two never write the value at once.
 */
#include "ui/toolkit/effects/SwitchAnimShaderEffect.h"

#include "engine/tween/Tweens.h"

namespace Zeb {
namespace {

constexpr float OPEN = 0.46F;
/// Below zero by the width of the soft edge.
constexpr float SHUT = -0.1F;

}  // namespace

void SwitchAnimShaderEffect::Describe(Fields<SwitchAnimShaderEffect>& fields) {
    fields.Add("m_Image", &SwitchAnimShaderEffect::m_Image);
    fields.Add("m_Material", &SwitchAnimShaderEffect::m_Material);
    fields.Add("m_FadeInDuration", &SwitchAnimShaderEffect::m_FadeInDuration);
    fields.Add("m_FadeOutDuration", &SwitchAnimShaderEffect::m_FadeOutDuration);
    fields.Add("m_Radium", &SwitchAnimShaderEffect::m_Radium);
}

void SwitchAnimShaderEffect::Awake() {
    if (!m_Image) m_Image = GetComponent<RawImage>();
    // Other images may use the same asset.
    if (m_Material) m_Material = m_Material->Clone();
    // Must come after the cloning, so that the image draws with the very copy that `SetRadium`
    // writes to.
    if (m_Image) m_Image->SetMaterial(m_Material);
    SetRadium(m_Radium);
}

void SwitchAnimShaderEffect::FadeIn(Run<> onFinish) {
    Fade(OPEN, SHUT, m_FadeInDuration, Ease::OutQuad, std::move(onFinish));
}

void SwitchAnimShaderEffect::FadeOut(Run<> onFinish) {
    Fade(SHUT, OPEN, m_FadeOutDuration, Ease::InQuad, std::move(onFinish));
}

void SwitchAnimShaderEffect::Fade(float from, float to, float seconds, Ease ease, Run<> onFinish) {
    Stop();
    // Jumps to the start at once, even if the fade being replaced was halfway, rather than going
    // on from there.
    SetRadium(from);
    m_Fade = Tweens::Between(this, from, to, seconds, [this](float radium) { SetRadium(radium); });
    m_Fade.Eased(ease).WhenDone(std::move(onFinish));
}

void SwitchAnimShaderEffect::SetRadium(float radium) {
    m_Radium = radium;
    if (m_Material) m_Material->SetFloat("_Radium", radium);
}

}  // namespace Zeb
