#pragma once

#include "core/Run.h"
#include "engine/render/Material.h"
#include "engine/tween/Tween.h"
#include "engine/widgets/graphics/Image.h"

namespace Zeb {

/// Closes a raw image over the screen, and opens it again, like an iris. Its material has the shader "UI/RadialFade".
class SwitchAnimShaderEffect final : public Component {
public:
    static void Describe(Fields<SwitchAnimShaderEffect>& fields);

    /// Each takes the place of a fade that is running, which then never reports.
    void FadeIn(Run<> onFinish = {});
    void FadeOut(Run<> onFinish = {});
    void Stop() { m_Fade.Kill(); }

private:
    void Awake() override;
    void Fade(float from, float to, float seconds, Ease ease, Run<> onFinish);
    void SetRadium(float radium);

    Handle<RawImage> m_Image;
    AssetRef<Material> m_Material;
    float m_FadeInDuration = 1;
    float m_FadeOutDuration = 1;
    float m_Radium = 0.5F;
    Tween m_Fade;
};

}  // namespace Zeb
