/*
 * Puts a shader's material on the camera while the component is enabled, and for the ripple
 * updates its values every frame. The base class makes the material when it is first asked for and
 * keeps it through disabling, so enabling again reuses it.
 */
#include "ui/toolkit/effects/WaterWaveEffect.h"

#include "engine/render/Camera.h"
#include "engine/system/Clock.h"

using namespace Zeb::Engine;

void PostEffectBase::Describe(Fields<PostEffectBase>& fields) {
    fields.Add("shader", &PostEffectBase::shader);
}

Material* PostEffectBase::material() {
    // A failed try leaves the material null, so the next call tries again and a shader assigned
    // later still counts.
    if (!m_Material && shader && shader->isSupported()) m_Material = Material::Create(shader);
    return m_Material.get();
}

void PostEffectBase::OnEnable() {
    auto* camera = GetComponent<Camera>();
    if (camera && material()) camera->SetPostEffect(m_Material);
}

void PostEffectBase::OnDisable() {
    auto* camera = GetComponent<Camera>();
    // Another effect may have put its material on the camera since, and that one must stay.
    if (camera && camera->postEffect() == m_Material) camera->SetPostEffect(nullptr);
}

void WaterWaveEffect::Describe(Fields<WaterWaveEffect>& fields) {
    fields.Inherit<PostEffectBase>();
    fields.Add("distanceFactor", &WaterWaveEffect::distanceFactor);
    fields.Add("timeFactor", &WaterWaveEffect::timeFactor);
    fields.Add("totalFactor", &WaterWaveEffect::totalFactor);
    fields.Add("waveWidth", &WaterWaveEffect::waveWidth);
    fields.Add("waveSpeed", &WaterWaveEffect::waveSpeed);
}

void WaterWaveEffect::OnEnable() {
    PostEffectBase::OnEnable();
    m_WaveStartTime = Clock::time();
}

void WaterWaveEffect::LateUpdate() {
    Material* ripple = material();
    if (!ripple) return;
    ripple->SetFloat("_distanceFactor", distanceFactor);
    ripple->SetFloat("_timeFactor", timeFactor);
    ripple->SetFloat("_totalFactor", totalFactor);
    ripple->SetFloat("_waveWidth", waveWidth);
    // With a speed of 0.3 the ripple has come 0.6 picture heights two seconds after enabling.
    ripple->SetFloat("_curWaveDis", static_cast<float>(Clock::time() - m_WaveStartTime) * waveSpeed);
}
