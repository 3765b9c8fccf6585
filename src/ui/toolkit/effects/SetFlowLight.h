#pragma once

#include "engine/widgets/graphics/Image.h"

/// Sweeps a streak of light over the image on its object.
class SetFlowLight final : public Zeb::Engine::Component {
public:
    static void Describe(Zeb::Engine::Fields<SetFlowLight>& fields);

    // The sprite's place in its texture, as shares of the texture's size.
    float widthRate = 1;
    float heightRate = 1;
    float xOffsetRate = 0;
    float yOffsetRate = 0;

    Zeb::Engine::Color color{1, 0.92156863F, 0.015686275F, 1};
    float power = 0.55F;
    float speed = 5;
    /// The streak is a wide band and a thin one, `length` apart.
    float largeWidth = 0.003F;
    float littleWidth = 0.0003F;
    float length = 0.1F;
    float skewRadio = 0.2F;
    float moveTime = 0;
    /// How fast `moveTime` runs.
    float stepSpeed = 0;
    float endMoveTime = 0;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    Zeb::Engine::Handle<Zeb::Engine::Image> m_Image;
    Zeb::Engine::AssetRef<Zeb::Engine::Material> m_ImageMat;
};
