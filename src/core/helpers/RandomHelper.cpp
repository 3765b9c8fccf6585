/*
 * Steps a linear congruential generator and maps each seed to a range. The shared draws go through
 * `Advance`, which stores the new seed; the overloads with `newSeed` step that value instead and
 * store nothing. Setting the same seed therefore repeats the same draws.
 */
#include "core/helpers/RandomHelper.h"

#include <optional>
#include <type_traits>

#include "core/Prelude.h"
#include "engine/system/Clock.h"

namespace Zeb {
namespace {

constexpr uint32_t MULTIPLIER = 214013;
constexpr uint32_t INCREMENT = 2531011;
/// Scales a 16-bit draw to [0, 1].
constexpr float precisionFactor = 1.0f / 65535;

std::optional<int> s_Seed;

int Advance() {
    s_Seed = RandomHelper::CalSeed(RandomHelper::seed());
    return *s_Seed;
}

template <class Integer>
Integer DrawInteger(int seed, Integer min, Integer max) {
    using Unsigned = std::make_unsigned_t<Integer>;
    // Subtracted unsigned, because a signed overflow would be undefined. A span too wide for the
    // type, such as -2000000000 to 2000000000 as int, turns negative and gives `min`.
    const auto width = static_cast<Integer>(static_cast<Unsigned>(max) - static_cast<Unsigned>(min));
    if (max <= min || width <= 0) return min;
    // The low bits of such a generator repeat quickly, so the high ones are folded in; that also clears the sign.
    return min + (seed ^ (seed >> 15)) % width;
}

float DrawFloat(int seed, float min, float max) {
    // Written as a negation so that a NaN bound also returns `min`.
    if (!(max > min)) return min;
    const float fraction = static_cast<float>(static_cast<uint32_t>(seed) >> 16) * precisionFactor;
    return (max - min) * fraction + min;
}

}  // namespace

int RandomHelper::seed() {
    if (!s_Seed) SeedFromClock();
    return *s_Seed;
}

void RandomHelper::setSeed(int seed) {
    s_Seed = seed;
}

void RandomHelper::SeedFromClock() {
    setSeed(static_cast<int>(Clock::Now().ticks()));
}

int RandomHelper::Range(int min, int max) {
    return DrawInteger(Advance(), min, max);
}

int64_t RandomHelper::Range(int64_t min, int64_t max) {
    return DrawInteger(Advance(), min, max);
}

float RandomHelper::Range(float min, float max) {
    return DrawFloat(Advance(), min, max);
}

int RandomHelper::Range(int min, int max, int newSeed) {
    // Range(0, 10, 0) steps 0 to 2531011, folds it to 2530958 and returns 8.
    return DrawInteger(CalSeed(newSeed), min, max);
}

float RandomHelper::Range(float min, float max, int newSeed) {
    return DrawFloat(CalSeed(newSeed), min, max);
}

int RandomHelper::CalSeed(int inputSeed) {
    // Unsigned arithmetic wraps modulo 2^32, which the sequence relies on.
    return static_cast<int>(static_cast<uint32_t>(inputSeed) * MULTIPLIER + INCREMENT);
}

}  // namespace Zeb
