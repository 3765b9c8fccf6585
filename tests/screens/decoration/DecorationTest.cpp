/*
 * Builds small scene objects from inline JSON, lets game time run, and checks what the animation
 * components did to transforms, colours and callbacks. The sway and the cloud are checked against
 * worked motion, the stars by their alpha alone.
 */
#include <cmath>
#include <set>

#include <gmock/gmock.h>

#include "engine/scene/Template.h"
#include "engine/widgets/graphics/Image.h"
#include "screens/decoration/CircleRotateAnim.h"
#include "screens/decoration/CloudAnim.h"
#include "screens/decoration/StarAnim.h"
#include "support/Testing.h"

namespace Zeb::Testing {
namespace {

SceneObject& Make(std::string_view json) {
    return Instantiate(Template("Decoration", Json::Parse(json), nullptr));
}

TEST(DecorationTest, APressedSwayDiesDownAndSaysSoOnceEachTime) {
    SceneObject& holder = Make(R"({"rect": {}, "components": {"CircleRotateAnim": {}}})");
    auto& sway = *holder.GetComponent<CircleRotateAnim>();
    int finished = 0;
    sway.OnFinish = [&] { ++finished; };
    RunFrames(1);
    for (int press = 1; press <= 2; ++press) {
        sway.StartAction();
        RunFor(2);
        // 45 degrees, less 10 a second, times the sine of 10 degrees a second.
        EXPECT_NEAR(holder.transform().localEulerAngles().z, std::sin(glm::radians(20.0F)) * 25, 1);
        // The swing shrinks from 45 degrees by 10 a second, so it ends after 4.5 s. The checks
        // stand on both sides of that, at 4.4 s and 4.6 s.
        RunFor(2.4);
        EXPECT_EQ(finished, press - 1);
        RunFor(0.2);
        EXPECT_EQ(finished, press);
    }
    // At rest the sway must not report its end again.
    RunFor(3);
    EXPECT_EQ(finished, 2);
}

TEST(DecorationTest, ACloudCrossesItsRectangleAndStartsAgainAtTheEdgeItDriftsFrom) {
    constexpr float LEFT = -100;
    constexpr float RIGHT = 100;
    SceneObject& sky = Make(R"({"rect": {}, "children": [{"name": "Cloud", "rect": {"size": [10, 10]},
        "components": {"CloudAnim": {"m_Rect": [-100, 0, 200, 40], "m_SpeedX": 60}}}]})");
    const Transform& cloud = sky.child(0).transform();
    std::set<bool> directions;
    float x = cloud.localPosition().x;
    // A minute has to hold enough crossings for both directions to turn up, as the last check
    // demands.
    for (int frame = 0; frame < 60 * FRAMES_PER_SECOND; ++frame) {
        RunFrames(1);
        const float next = cloud.localPosition().x;
        // An ordinary frame moves the cloud 2 units at most, so a jump of more than 100 can only
        // be a new placement.
        if (std::abs(next - x) > RIGHT) {
            // Placed anew: at the left edge to go right, or at the right edge to go left.
            RunFrames(1);
            // The placement itself does not tell the direction; the frame after it does.
            const bool rightward = cloud.localPosition().x > next;
            EXPECT_EQ(next, rightward ? LEFT : RIGHT);
            directions.insert(rightward);
        } else {
            EXPECT_LE(std::abs(next - x), 2);
        }
        // Read again instead of taken from `next`, because the branch above may have run one more
        // frame.
        x = cloud.localPosition().x;
    }
    EXPECT_EQ(directions.size(), 2U);
}

// C lies two levels down, under a B that has no image, so the search has to go deeper than direct
// children. An alpha below 1 shows that the animation has taken hold of an image.
TEST(DecorationTest, StarsWithoutAListAreEveryImageUnderTheObject) {
    SceneObject& sparkles = Make(R"({"rect": {}, "components": {"StarAnim": {}}, "children": [
        {"name": "A", "rect": {}, "components": {"Image": {}}},
        {"name": "B", "rect": {}, "children": [{"name": "C", "rect": {}, "components": {"Image": {}}}]}]})");
    RunFor(5);
    for (const Image* star : sparkles.GetComponentsInChildren<Image>()) EXPECT_LT(star->color().a, 1);
}

}  // namespace
}  // namespace Zeb::Testing
