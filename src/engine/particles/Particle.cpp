/*
 * Draws everything random about a particle once, at its birth, and from then on works out its
 * state directly from its age. StateAt changes nothing and needs no earlier step, so it can be
 * asked for any time in any order. Both methods must be given the same worldSpace setting, since
 * it decides whether the stored origin and velocity are in the world or relative to the emitter.
 */
#include "engine/particles/Particle.h"

#include <random>

namespace Zeb::Engine {
namespace {

/// Below this, drag is too slight for its formula to be exact in floats.
constexpr float LEAST_DRAG = 0.01F;

/// From 0 up to 1. Not the game's random source: a change to an effect must not change what the dice give a player.
float Chance() {
    // A float holds 24 bits exactly, so the highest draw stays below 1 instead of rounding up to
    // it.
    constexpr int BITS = 24;
    static std::mt19937 generator;
    return static_cast<float>(generator() >> (32 - BITS)) / (1 << BITS);
}

float Within(Vec2 range) {
    return Lerp(range.x, range.y, Chance());
}

Vec2 AnyDirectionInPlane() {
    const float turn = 2 * PI * Chance();
    return {std::cos(turn), std::sin(turn)};
}

/// Evenly spread over the directions that are at most `degrees` from +y.
Vec3 DirectionAboutAxis(float degrees) {
    // Equal slices of a sphere's height have equal areas, so an even height gives an even spread.
    // At 90 degrees the height runs from 0 to 1, half the sphere; at 180 from -1 to 1, all of it.
    const float up = Within({std::cos(glm::radians(degrees)), 1});
    const Vec2 across = AnyDirectionInPlane() * std::sqrt(std::max(1 - up * up, 0.0F));
    return {across.x, up, across.y};
}

Vec3 AnyDirection() {
    return DirectionAboutAxis(180);
}

Ray Launch(const ParticleSettings& settings) {
    switch (settings.shape) {
        case EmitterShape::Cone: {
            // The root makes up for area growing with the square of the radius: a draw of 0.25
            // lands at half the radius. Without it the spots would crowd the centre.
            const Vec2 spot = AnyDirectionInPlane() * std::sqrt(Chance());
            return {Vec3(spot.x, 0, spot.y) * settings.radius, DirectionAboutAxis(settings.angle)};
        }
        case EmitterShape::Box: return {(Vec3{Chance(), Chance(), Chance()} - 0.5F) * settings.box, AXIS_Y};
        case EmitterShape::Circle: {
            const Vec3 direction(AnyDirectionInPlane(), 0);
            return {direction * settings.radius, direction};
        }
        default: {
            const Vec3 direction = AnyDirection();
            // Volume grows with the cube, so here a draw of 0.125 lands at half the radius.
            return {direction * settings.radius * std::cbrt(Chance()), direction};
        }
    }
}

template <class T>
T OverLife(const std::vector<T>& keys, float progress, T neutral) {
    if (keys.empty()) {
        return neutral;
    }
    // Three keys at progress 0.75 give place 1.5, halfway between the second and the third. At
    // progress 1 the place is the last key itself, and the cap below keeps its neighbour inside
    // the list.
    const float place = Clamp01(progress) * static_cast<float>(keys.size() - 1);
    const auto before = static_cast<std::size_t>(place);
    return Lerp(keys[before], keys[std::min(before + 1, keys.size() - 1)], place - std::floor(place));
}

// Measured along x alone, so it speaks for the whole transform when the scale is uniform.
float ScaleOf(const Mat4& transform) {
    return glm::length(Vec3(transform[0]));
}

}  // namespace

Particle Particle::Spawn(const ParticleSettings& settings, double birth, const Mat4& emitterToWorld) {
    const Ray launch = Launch(settings);
    Particle particle{.birth = birth,
                      .lifetime = Within(settings.lifetime),
                      .origin = launch.origin,
                      .velocity = launch.direction * Within(settings.speed),
                      .scale = ScaleOf(emitterToWorld),
                      .size = Within(settings.size),
                      .angle = glm::radians(Within(settings.rotation)),
                      .spin = glm::radians(Within(settings.spin)),
                      .spinAxis = AnyDirection()};
    if (!settings.colors.empty()) {
        particle.color = settings.colors[static_cast<std::size_t>(double{Chance()} * settings.colors.size())];
    }
    if (settings.worldSpace) {
        // Fixed in the world at birth, so a later move of the emitter leaves the particle behind.
        // The 1 lets the origin take the emitter's translation, the 0 keeps it out of the
        // velocity.
        particle.origin = emitterToWorld * Vec4(particle.origin, 1);
        particle.velocity = emitterToWorld * Vec4(particle.velocity, 0);
    }
    return particle;
}

Particle::State Particle::StateAt(double time, const ParticleSettings& settings, const Mat4& emitterToWorld) const {
    const auto age = static_cast<float>(time - birth);
    const Mat4 toWorld = settings.worldSpace ? Mat4(1) : emitterToWorld;
    const float worldScale = settings.worldSpace ? scale : ScaleOf(emitterToWorld);
    const Vec3 start = toWorld * Vec4(origin, 1);
    const Vec3 launch = toWorld * Vec4(velocity, 0);
    // Down is the world's, however the emitter is turned.
    const Vec3 pull = -AXIS_Y * settings.gravity * worldScale;

    // What is left of the first speed, and its first and second integral over the age.
    float left = 1;
    float coasted = age;
    float fallen = age * age / 2;
    if (settings.drag >= LEAST_DRAG) {
        left = std::exp(-settings.drag * age);
        // With drag 2 at age 1, left is about 0.14, coasted 0.43 and fallen 0.28, against 1, 1 and
        // 0.5 without drag.
        coasted = (1 - left) / settings.drag;
        fallen = (age - coasted) / settings.drag;
    }

    const float progress = age / lifetime;
    return {.position = start + launch * coasted + pull * fallen,
            .velocity = launch * left + pull * coasted,
            .size = size * worldScale * OverLife(settings.sizeOverLife, progress, 1.0F),
            .angle = angle + spin * age,
            .color = color * OverLife(settings.colorOverLife, progress, Color::White())};
}

}  // namespace Zeb::Engine
