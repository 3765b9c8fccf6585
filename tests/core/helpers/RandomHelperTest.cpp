/*
 * Checks RandomHelper against fixed draws, since its shared sequence must repeat for a given seed.
 */
#include <gtest/gtest.h>

#include "core/helpers/RandomHelper.h"

namespace Zeb {
namespace {

TEST(RandomHelperTest, FollowsItsSequenceWhateverSeededDrawsComeBetween) {
    RandomHelper::setSeed(0);
    for (const int expected : {8, 5, 3, 4, 5}) {
        EXPECT_EQ(RandomHelper::Range(0, 10), expected);
        // A draw with its own seed does not move the shared sequence.
        EXPECT_EQ(RandomHelper::Range(0, 10, 0), 8);
    }
}

TEST(RandomHelperTest, AnEmptyRangeGivesItsMinimumAndStillAdvances) {
    RandomHelper::setSeed(0);
    EXPECT_EQ(RandomHelper::Range(5, 5), 5);
    EXPECT_EQ(RandomHelper::Range(INT32_MIN, INT32_MAX), INT32_MIN);
    EXPECT_EQ(RandomHelper::Range(5.0f, 3.0f), 5.0f);
    // This is the fourth draw after seed 0, so it lies 4 above the minimum, as in 8, 5, 3, 4.
    EXPECT_EQ(RandomHelper::Range(int64_t{100}, int64_t{110}), 104);
}

TEST(RandomHelperTest, AFloatDrawCanReachItsMaximum) {
    // Seeks a seed whose shifted value is -1, which yields the maximum itself.
    int seed = 0;
    while (RandomHelper::CalSeed(seed) >> 16 != -1) ++seed;
    EXPECT_EQ(RandomHelper::Range(1.0f, 3.0f, seed), 3.0f);
}

}  // namespace
}  // namespace Zeb
