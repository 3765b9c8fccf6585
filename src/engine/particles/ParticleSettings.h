#pragma once

#include <vector>

#include "engine/scene/Fields.h"

namespace Zeb::Engine {

/// Where particles start, and which way they fly. All shapes stand on their object's origin with +y as their axis.
///
/// Sphere: within `radius`, outwards. Cone: on a disc of `radius`, up to `angle` degrees from the axis. Box: within
/// `box`, along the axis. Circle: on a ring of `radius` in the x-y plane, outwards, which suits effects over the UI.
ZEB_ENUM(EmitterShape, Sphere, Cone, Box, Circle);

/// What a template says about a particle system. Each `Vec2` is a range from which every particle draws its own value.
struct ParticleSettings {
    struct Burst {
        static void Describe(Fields<Burst>& fields);

        /// Seconds into each run of `duration`.
        float time = 0;
        int count = 0;
    };

    static void Describe(Fields<ParticleSettings>& fields);

    float startDelay = 0;
    float duration = 1;
    bool loop = false;
    /// Whether it plays each time it is enabled.
    bool playOnEnable = true;
    /// Particles a second.
    float rate = 0;
    std::vector<Burst> bursts;
    int maxParticles = 256;

    EmitterShape shape = EmitterShape::Sphere;
    float radius = 0;
    float angle = 25;
    Vec3 box{1};

    Vec2 lifetime{1};
    Vec2 speed{1};
    /// The width of a billboard, or the scale of a mesh.
    Vec2 size{1};
    /// Degrees, and degrees a second. A billboard turns in the plane of the screen, a mesh about an axis of its own.
    Vec2 rotation{0};
    Vec2 spin{0};
    /// Each particle takes one of these; white when there are none.
    std::vector<Color> colors;

    /// Downwards in the world, in units a second squared.
    float gravity = 0;
    /// The rate at which speed is lost, a second.
    float drag = 0;
    /// Whether particles stay where they were born when their object moves on.
    bool worldSpace = false;
    /// A billboard is lengthened along its way by what it travels in this many seconds.
    float stretch = 0;

    /// Factors spread evenly from birth to death.
    std::vector<float> sizeOverLife;
    std::vector<Color> colorOverLife;
};

}  // namespace Zeb::Engine
