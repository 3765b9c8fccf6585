#pragma once

#include <vector>

#include "engine/render/Sprite.h"
#include "engine/widgets/graphics/Image.h"

/// A flip-book: shows its sprites in turn, by game time.
class UIAnim final : public Zeb::Engine::Component {
public:
    static void Describe(Zeb::Engine::Fields<UIAnim>& fields);

    /// Sprites a second.
    float speed = 10;

private:
    void Awake() override;
    void Update() override;

    std::vector<Zeb::Engine::AssetRef<Zeb::Engine::Sprite>> m_Sprites;
    Zeb::Engine::Handle<Zeb::Engine::Image> m_Sprite;
};
