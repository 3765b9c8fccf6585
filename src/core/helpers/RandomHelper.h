#pragma once

#include <cstdint>

namespace Zeb {

/// The game's one sequence of pseudo-random numbers, for the main thread. Every draw advances it, also one from an
/// empty range, which gives `min`.
class RandomHelper {
public:
    /// Taken from the clock at first use, unless it was set.
    static int seed();
    static void setSeed(int seed);
    static void SeedFromClock();

    /// From `min` up to but not including `max`.
    static int Range(int min, int max);
    /// As above, but only the first 2^31 values can come out.
    static int64_t Range(int64_t min, int64_t max);
    /// From `min` to `max`, both included.
    static float Range(float min, float max);

    // One draw from `newSeed`, which leaves the shared sequence alone.
    static int Range(int min, int max, int newSeed);
    static float Range(float min, float max, int newSeed);

    /// The seed that follows `inputSeed`.
    static int CalSeed(int inputSeed);
};

}  // namespace Zeb
