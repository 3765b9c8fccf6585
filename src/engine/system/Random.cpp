/*
 * Draws numbers, ranges and directions from a single 64-bit state that moves on with each Next
 * call, so the order of calls decides what each caller gets.
 */
#include "engine/system/Random.h"

namespace Zeb::Engine {

std::uint32_t RandomStream::Next() {
    // SplitMix64: any seed is a good one, neighbouring seeds included.
    std::uint64_t bits = m_State += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return static_cast<std::uint32_t>((bits ^ bits >> 31) >> 32);
}

float RandomStream::Value() {
    constexpr int FLOAT_BITS = 24;
    // A float holds 24 bits exactly, so the largest draw stays below 1 instead of rounding up to
    // it.
    return static_cast<float>(Next() >> (32 - FLOAT_BITS)) / (1 << FLOAT_BITS);
}

int RandomStream::Range(int min, int max) {
    if (max <= min) return min;
    const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
    // With min 10 and max 14, a draw of 0x80000000 times 4, shifted down by 32, is 2 and gives 12.
    return static_cast<int>(min + static_cast<std::int64_t>(Next() * span >> 32));
}

Vec3 RandomStream::OnUnitSphere() {
    // A sphere's area is spread evenly over its height, so an even height and angle favour no
    // direction.
    const float height = Range(-1.0F, 1.0F);
    const float angle = Range(0.0F, 2 * PI);
    const float radius = std::sqrt(1 - height * height);
    return {radius * std::cos(angle), height, radius * std::sin(angle)};
}

}  // namespace Zeb::Engine
