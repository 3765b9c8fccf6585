/*
 * Gives the image a new material at each enabling and sends it the settings every frame, so a
 * change to a public field shows at the next update. Enabling also reads the sprite's place in its
 * texture and starts the sweep's time from zero; disabling takes the material off again. Without
 * an image no material is made, and `Update` then does nothing.
 */
#include "ui/toolkit/effects/SetFlowLight.h"

#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/system/Clock.h"

using namespace Zeb::Engine;

namespace {

constexpr float LONGEST_GAP = 0.5F;

}  // namespace

void SetFlowLight::Describe(Fields<SetFlowLight>& fields) {
    fields.Add("color", &SetFlowLight::color);
    fields.Add("power", &SetFlowLight::power);
    fields.Add("speed", &SetFlowLight::speed);
    fields.Add("largeWidth", &SetFlowLight::largeWidth);
    fields.Add("littleWidth", &SetFlowLight::littleWidth);
    fields.Add("length", &SetFlowLight::length);
    fields.Add("skewRadio", &SetFlowLight::skewRadio);
    fields.Add("stepSpeed", &SetFlowLight::stepSpeed);
    fields.Add("endMoveTime", &SetFlowLight::endMoveTime);
}

void SetFlowLight::OnEnable() {
    m_Image = GetComponent<Image>();
    if (!m_Image) return;
    // Without a sprite the whole texture counts. This is read only here, so a sprite set later is
    // not measured until the next enabling.
    const Rect uv = m_Image->sprite() ? m_Image->sprite()->uv() : Rect{0, 0, 1, 1};
    widthRate = uv.width;
    heightRate = uv.height;
    xOffsetRate = uv.x;
    yOffsetRate = uv.y;
    moveTime = 0;
    m_ImageMat = Material::Create(Shader::Find("Custom/UI/Flowlight"));
    m_Image->SetMaterial(m_ImageMat);
}

void SetFlowLight::OnDisable() {
    if (m_Image) m_Image->SetMaterial(nullptr);
    m_ImageMat = nullptr;
}

void SetFlowLight::Update() {
    if (!m_ImageMat) return;
    // Gains `stepSpeed` a second, so at 0 it stands still.
    moveTime += stepSpeed * Clock::deltaTime();
    // Both limits are written back to the fields: a length of 0.8 becomes 0.5 and stays so.
    skewRadio = Clamp01(skewRadio);
    length = std::clamp(length, 0.0F, LONGEST_GAP);

    m_ImageMat->SetColor("_FlowlightColor", color);
    m_ImageMat->SetFloat("_Power", power);
    m_ImageMat->SetFloat("_MoveSpeed", speed);
    m_ImageMat->SetFloat("_LargeWidth", largeWidth);
    m_ImageMat->SetFloat("_LittleWidth", littleWidth);
    m_ImageMat->SetFloat("_SkewRadio", skewRadio);
    m_ImageMat->SetFloat("_Lengthlitandlar", length);
    m_ImageMat->SetFloat("_MoveTime", moveTime);
    m_ImageMat->SetFloat("_WidthRate", widthRate);
    m_ImageMat->SetFloat("_HeightRate", heightRate);
    m_ImageMat->SetFloat("_XOffset", xOffsetRate);
    m_ImageMat->SetFloat("_YOffset", yOffsetRate);
}
