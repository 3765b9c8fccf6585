/*
 * Checks integer vectors, rectangles, curve sampling, angle sectors, position triggers and
 * multipliers against values worked out by hand. The cases concentrate on limits: overflow,
 * division by zero, points on an edge, angles on a sector boundary and a step of zero.
 */
#include <gmock/gmock.h>

#include "core/toolkit/SimulationValueControl.h"
#include "core/toolkit/geometry/BezierUtils.h"
#include "core/toolkit/geometry/MathHelper.h"
#include "core/toolkit/geometry/PositionTrigger.h"
#include "core/toolkit/geometry/Rect2D.h"
#include "core/toolkit/geometry/VectorInt.h"

namespace Zeb {
namespace {

using testing::ElementsAre;

TEST(GeometryTest, IntegerVectorsWrapTruncateAndNeverFail) {
    EXPECT_EQ(Vector2Int(7, -7) / 2, Vector2Int(3, -3));
    EXPECT_EQ(Vector2Int(7, -7) / 0, Vector2Int::zero);
    // The true quotient does not fit into an int, so it wraps back to the minimum instead of
    // trapping.
    EXPECT_EQ(Vector2Int(INT32_MIN, 1) / -1, Vector2Int(INT32_MIN, -1));
    // In x, the maximum plus 2 minus 1 is one too many and wraps to the minimum.
    EXPECT_EQ(Vector3Int(INT32_MAX, 2, 3) + 2 * Vector3Int(1, 1, 1) - Vector3Int(1, 0, 9),
              Vector3Int(INT32_MIN, 4, -4));
    // Index 2 lies beyond a vector of two components and reads as 0.
    EXPECT_EQ(Vector2Int(7, 8)[2], 0);
}

TEST(GeometryTest, ARectangleIncludesItsEdgesAndGrowsAroundItsCentre) {
    // The position is the centre, so a size of 2 reaches from -1 to 1.
    Rect2D rect(0, 0, 2, 2);
    EXPECT_TRUE(rect.IsInRect(1, -1));
    EXPECT_FALSE(rect.IsInRect(1.01f, 0));
    rect.setWidth(4);
    EXPECT_TRUE(rect.IsInRect(-2, 0));
    // Each move takes the bounds along at once.
    rect.setX(1);
    EXPECT_EQ(std::make_pair(rect.xMin(), rect.xMax()), std::make_pair(-1.0F, 3.0F));
    rect.setY(-1);
    EXPECT_EQ(std::make_pair(rect.yMin(), rect.yMax()), std::make_pair(-2.0F, 0.0F));
    // Around the centre at y = -1 a height of 4 reaches from -3 to 1, and x is untouched.
    rect.setHeight(4);
    EXPECT_EQ(std::make_tuple(rect.xMin(), rect.xMax(), rect.yMin(), rect.yMax()), std::make_tuple(-1, 3, -3, 1));
}

TEST(GeometryTest, CurveSamplesLeaveOutTheStart) {
    // Four samples lie at t = 0.25, 0.5, 0.75 and 1, so the end point is included.
    EXPECT_THAT(BezierUtils::Get2OrderPoints({0, 0, 0}, {2, 4, 0}, {4, 0, 0}, 4),
                ElementsAre(Vec3(1, 1.5f, 0), Vec3(2, 2, 0), Vec3(3, 1.5f, 0), Vec3(4, 0, 0)));
    // At t = 0.25 the weights of the last three points are 27/64, 9/64 and 1/64, so coordinates of
    // 64 give whole numbers.
    EXPECT_EQ(BezierUtils::Get3OrderPoints({0, 0, 0}, {64, 0, 0}, {0, 64, 0}, {0, 0, 64}, 4).at(0), Vec3(27, 9, 1));
}

TEST(GeometryTest, AnglesFallIntoTheirSectors) {
    using enum eMovingDir;
    // An angle on a boundary belongs to the sector nearer to zero. The rightward sector is
    // lopsided: it ends at 30 above but at -45 below.
    const std::pair<float, eMovingDir> cases[] = {
        {30, kRight},  {30.1f, kUp_Right},    {90, kUp_Right},    {150, kUp_Left},    {180, kLeft},
        {-45, kRight}, {-45.1f, kDown_Right}, {-90, kDown_Right}, {-135, kDown_Left}, {-180, kLeft}};
    for (const auto& [angle, direction] : cases) EXPECT_EQ(MathHelper::Angle2AnimDir(angle), direction) << angle;
    // The direction is (-1, 1), up and to the left, hence 135 degrees.
    EXPECT_FLOAT_EQ(MathHelper::AngleFrom2Position({1, 1}, {0, 2}), 135);
}

TEST(PositionTriggerTest, FiresOncePerStepPassedAndNeverHangs) {
    float step = 10;
    int fired = 0;
    // Only z counts in this mode, so the large x must not cause any firing.
    Vec3 target(99, 0, 35);
    PositionTrigger trigger;
    const auto fire = [&] {
        ++fired;
        return step;
    };
    trigger.Init(
        {0, 0, 10}, [&] { return target; }, fire, PositionTrigger::DirMode::Z);
    trigger.Update();
    trigger.Update();
    // From 10 to 35 in steps of 10 makes three firings, the start included. The second update
    // finds no further step passed.
    EXPECT_EQ(fired, 3);

    // A step of 0 never moves the next mark forward, so the trigger has to fire once and stop
    // instead of looping.
    step = 0;
    target.z = 40;
    trigger.Update();
    EXPECT_EQ(fired, 4);
}

TEST(MultipleValueWrapTest, ReportsEveryWrite) {
    MultipleValueWrap multiple(1);
    std::vector<float> reported;
    // Raises the value to 2 before a listener is set, so it goes unreported.
    multiple.AddMultipleValue(1);
    multiple.On_ValueUpdateEvent = [&] { reported.push_back(multiple.value()); };
    // Writes the value it already has and is still reported. The listener reads the value itself,
    // so it must be stored before the event is raised.
    multiple.SetMultipleValue(2);
    multiple.AddMultipleValue(0.5f);
    EXPECT_THAT(reported, ElementsAre(2, 2.5f));

    const SimulationValueControl values;
    for (const MultipleValueWrap* value :
         {&values.starPrice, &values.BultgangValue, &values.hammerSpeed, &values.tapMultiple, &values.noteSpeed}) {
        EXPECT_EQ(value->value(), 1);
    }
}

}  // namespace
}  // namespace Zeb
