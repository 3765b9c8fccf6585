#pragma once

#include "engine/particles/ParticleSettings.h"

namespace Zeb::Engine {

/// One particle as it was born. Where it is at any age follows from that, so only drawn frames work it out.
struct Particle {
    /// A particle in the world, at some moment of its life.
    struct State {
        Vec3 position;
        Vec3 velocity;
        float size;
        /// Radians.
        float angle;
        Color color;
    };

    /// A new one, with values drawn from the settings' ranges.
    static Particle Spawn(const ParticleSettings& settings, double birth, const Mat4& emitterToWorld);

    State StateAt(double time, const ParticleSettings& settings, const Mat4& emitterToWorld) const;

    double birth = 0;
    float lifetime = 0;
    /// In the emitter's space, or in the world for a system that leaves its particles there.
    Vec3 origin{};
    Vec3 velocity{};
    /// The emitter's scale at birth.
    float scale = 1;
    float size = 1;
    float angle = 0;
    float spin = 0;
    Vec3 spinAxis{};
    Color color;
};

}  // namespace Zeb::Engine
