#pragma once

#include "engine/render/Material.h"
#include "engine/scene/SceneObject.h"

/// Base of the effects that redraw the picture of the camera on their object through a shader, while they are enabled.
class PostEffectBase : public Zeb::Engine::Component {
public:
    static void Describe(Zeb::Engine::Fields<PostEffectBase>& fields);

    /// Made at first use; null without a shader that this machine supports.
    Zeb::Engine::Material* material();

    Zeb::Engine::AssetRef<Zeb::Engine::Shader> shader;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Zeb::Engine::AssetRef<Zeb::Engine::Material> m_Material;
};

/// A ripple that spreads from the middle of the picture each time it is enabled. Its shader is "WaterWave".
class WaterWaveEffect final : public PostEffectBase {
public:
    static void Describe(Zeb::Engine::Fields<WaterWaveEffect>& fields);

    /// How close the crests lie, how fast they run, and how far they shift the picture.
    float distanceFactor = 60;
    float timeFactor = -30;
    float totalFactor = 1;
    /// In heights of the picture, and those a second.
    float waveWidth = 0.3F;
    float waveSpeed = 0.3F;

private:
    void OnEnable() override;
    void LateUpdate() override;

    double m_WaveStartTime = 0;
};
