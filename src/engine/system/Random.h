#pragma once

#include <cstdint>

#include "engine/system/Math.h"

namespace Zeb::Engine {

/// A stream of random numbers that is the same for the same seed on every machine.
class RandomStream {
public:
    constexpr explicit RandomStream(std::uint64_t seed = 1) : m_State(seed) {}

    std::uint32_t Next();
    /// From 0 up to, but not including, 1.
    float Value();
    /// From `min` up to, but not including, `max`; `min` when the range is empty.
    int Range(int min, int max);
    float Range(float min, float max) { return Lerp(min, max, Value()); }
    Vec3 OnUnitSphere();

private:
    std::uint64_t m_State;
};

/// The engine's random source, for the main thread. What is only for show, such as particles, keeps a RandomStream
/// of its own, so that it cannot change the course of a game.
class Random {
public:
    static void Seed(std::uint64_t seed) { s_Stream = RandomStream(seed); }
    static float Value() { return s_Stream.Value(); }
    static int Range(int min, int max) { return s_Stream.Range(min, max); }
    static float Range(float min, float max) { return s_Stream.Range(min, max); }
    static Vec3 OnUnitSphere() { return s_Stream.OnUnitSphere(); }

private:
    static inline RandomStream s_Stream{1};
};

}  // namespace Zeb::Engine
