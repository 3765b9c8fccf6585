#pragma once

#include "engine/scene/Component.h"
#include "engine/system/Math.h"

namespace Zeb::Engine {

/// The lights, the backdrop and the fog that fades things into it.
struct Lighting {
    Color backdropTop{0.75F, 0.94F, 0.89F, 1};
    Color backdropBottom{0.24F, 0.73F, 0.66F, 1};
    /// How far from the camera the fog begins, and where it hides everything.
    float fogStart = 25;
    float fogEnd = 55;

    Color ambient{0.52F, 0.52F, 0.55F, 1};
    Color keyColor{0.58F, 0.53F, 0.44F, 1};
    Color fillColor{0.13F, 0.18F, 0.26F, 1};
    /// Both point towards their light.
    Vec3 keyDirection{-0.1F, 0.8F, 0.6F};
    Vec3 fillDirection{0.9F, 0.15F, -0.2F};
};

/// Sets the world's lighting from a template. Of several, the one enabled last counts.
class Atmosphere final : public Component, public Lighting {
public:
    static void Describe(Fields<Atmosphere>& fields);

    /// Mild daylight when none is enabled.
    static const Lighting& Current();

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Zeb::Engine
