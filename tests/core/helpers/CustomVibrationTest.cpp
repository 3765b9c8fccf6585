/*
 * Checks that vibration calls go to the Android bridge installed at that moment, with their
 * arguments unchanged.
 */
#include <gmock/gmock.h>

#include "core/helpers/CustomVibration.h"
#include "support/RecordingAndroidBridge.h"

namespace Zeb {
namespace {

TEST(CustomVibrationTest, ReachesTheBridgeThatIsInPlace) {
    // Made before the recorder is installed, so it is missing from the calls below.
    CustomVibration::Vibrate(10);

    const auto& bridge = Platform::AndroidBridge::Install<RecordingAndroidBridge>();
    CustomVibration::Vibrate(30);
    CustomVibration::Vibrate(std::vector<int64_t>{0, 50}, -1);
    CustomVibration::Cancel();
    EXPECT_THAT(bridge.calls,
                testing::ElementsAre("VibrateFor(30)", "VibratePattern([0, 50], -1)", "CancelVibration()"));
}

}  // namespace
}  // namespace Zeb
