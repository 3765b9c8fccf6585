/*
 * Covers a mixed set of helpers: time texts and stamps, scene walking and physics, handler
 * creation by name, a count split into four units, and marker replacement in text. Most tests
 * compare a table of inputs with exact results, rounding and failure cases included. Those on the
 * split count work through Preferences, writing a starting total before the call and reading back
 * what was stored after it.
 */
#include <gmock/gmock.h>

#include "core/toolkit/MeasureUnitHelper.h"
#include "core/toolkit/RegexHelper.h"
#include "core/toolkit/extensions/NameExtensions.h"
#include "core/toolkit/extensions/SceneExtensions.h"
#include "core/toolkit/extensions/TimeExtensions.h"
#include "engine/physics/Collider.h"
#include "engine/system/Preferences.h"
#include "support/Testing.h"

namespace Zeb::Testing {
namespace {

using namespace GameExtensions;

TEST(TimeExtensions, DurationsAndStamps) {
    // The coarse text names only the largest unit and stops at 12 hours, while the clock text goes
    // on, to 100 hours for 360000 seconds. 43199 is the last second below that cap.
    const std::tuple<int, const char*, const char*> durations[] = {
        {0, "0seconds", ""},          {5, "5seconds", "05s"},         {60, "1minutes", "01:00"},
        {3661, "1hours", "01:01:01"}, {43199, "11hours", "11:59:59"}, {360000, "12 hours", "100:00:00"}};
    for (const auto& [seconds, coarse, clock] : durations) {
        EXPECT_EQ(Second2NormalTime(seconds), coarse);
        EXPECT_EQ(Second2NormalTimeDetial(seconds), clock);
    }
    EXPECT_EQ(GetTimeStampAfterSec("1000", 2), "3000");
    EXPECT_THROW(GetTimeFromTimestamp("9223372036854775807"), std::invalid_argument);
    // The half millisecond separates the two readings: CurrentTimeMillis cuts 7001.5 down to 7001,
    // while GetTimeStamp rounds it up to 7002.
    SimulatedTime::S().SetCalendar(DateTime::UnixEpoch().AddSeconds(7.0015));
    EXPECT_EQ(CurrentTimeMillis(), 7001);
    EXPECT_EQ(GetTimeStamp(), "7002");
    // Stamps are in milliseconds: 7.0015 less 9.5 is about -2.5 seconds, cut toward zero to -2.
    EXPECT_EQ(GetSecFromTimestamps("9500"), -2);
}

TEST(TimeExtensions, ADayIsNewOnceAndNotWhenTheClockGoesBack) {
    // The call remembers the day it reports, so asking again on the same day gives false.
    EXPECT_TRUE(CheckIsNewDay());
    EXPECT_FALSE(CheckIsNewDay());
    SimulatedTime::S().SetCalendar(DateTime(2026, 3, 13));
    // An earlier date is not a new day, and it must not stop the later one below from counting.
    EXPECT_FALSE(CheckIsNewDay());
    SimulatedTime::S().SetCalendar(DateTime(2026, 3, 15));
    EXPECT_TRUE(CheckIsNewDay());
}

TEST(SceneExtensions, WalkLevelByLevelAndSpareWhatStaysKinematic) {
    SceneObject& root = SceneObject::Create("r");
    SceneObject& anchored = SceneObject::Create("a", &root);
    SceneObject& loose = SceneObject::Create("c", &anchored);
    SceneObject::Create("b", &root);
    std::string order;
    IterateGameObject(root, [&](SceneObject* object) { order += object->name(); });
    // The child c was created before b but lies one level deeper, so it comes last.
    EXPECT_EQ(order, "rabc");

    // The tag exempts this object from the switch below. It stays kinematic, and the push leaves
    // it where it was.
    anchored.SetTag("StayKinematic");
    for (SceneObject* object : {&anchored, &loose}) {
        object->AddComponent<SphereCollider>();
        object->AddComponent<RigidBody>();
    }
    SetRigidBodiesKinematic(root, false);
    // At a speed of 3 the loose body covers roughly 1.8 units in the 0.6 seconds run below,
    // comfortably past the 1 that is checked.
    AddRigidBodiesForce(root, {3, 0, 0}, ForceMode::VelocityChange);
    bool called = false;
    CallWithDelay(
        *loose.GetComponent<RigidBody>(), [&] { called = true; }, 0.5F);
    RunFor(0.4);
    EXPECT_FALSE(called);
    RunFor(0.2);
    EXPECT_TRUE(called);
    EXPECT_EQ(anchored.transform().position(), Vec3(0));
    EXPECT_GT(loose.transform().position().x, 1);
    // No mesh was added to this object, so its own position serves as the centre.
    EXPECT_EQ(GetMeshCenter(loose), loose.transform().position());
    // Without the flag the last two digits are ignored and alpha is 1. With the flag alpha is
    // required, so six digits are too few.
    EXPECT_EQ(HexToColor("FF800040"), (Color{1, 128.0F / 255, 0, 1}));
    EXPECT_THROW(HexToColor("FF8000", true), std::invalid_argument);
}

struct Peeler : BasicHandler {};
struct Juicer : BasicHandler {};

TEST(NameExtensions, OnlyAnUnknownClassIsReported) {
    const LogCapture log;
    Factory<BasicHandler>::Register<Peeler, Juicer>();
    EXPECT_TRUE(CreateHandler<Peeler>("Peeler"));
    // The class exists but is no Peeler. The result is null, yet nothing is logged.
    EXPECT_FALSE(CreateHandler<Peeler>("Juicer"));
    EXPECT_FALSE(CreateHandler(""));
    EXPECT_FALSE(CreateHandler("Masher"));
    RegisterComponents<RigidBody>();
    // A registered component is a known class under its short and its full name, so it yields no
    // handler but no error either. With the wrong namespace it counts as unknown.
    for (const char* other : {"RigidBody", "Zeb.Engine.RigidBody"}) EXPECT_FALSE(CreateHandler(other)) << other;
    EXPECT_FALSE(CreateHandler("Zeb.RigidBody"));
    EXPECT_THAT(log.errors(),
                testing::ElementsAre("Not Find Handler Class:Masher", "Not Find Handler Class:Zeb.RigidBody"));
}

/// Billions, millions, thousands and units.
using Units = std::array<int, 4>;

void StoreUnits(const Units& units) {
    const std::string_view keys[] = {MeasureUnitHelper::BILL_COUNT_KEY, MeasureUnitHelper::MILLL_COUNT_KEY,
                                     MeasureUnitHelper::THOUSAND_COUNT_KEY, MeasureUnitHelper::NORAML_COUNT_KEY};
    for (std::size_t unit = 0; unit < units.size(); ++unit) Preferences::SetInt(keys[unit], units[unit]);
}

Units StoredUnits() {
    // The keys are spelled out here instead of using the constants. Renaming a constant's text
    // would lose stored totals, and this makes the tests notice.
    return {Preferences::GetInt("Bill_count_key"), Preferences::GetInt("mill_count_key"),
            Preferences::GetInt("thousand_count_key"), Preferences::GetInt("normal_count_key")};
}

TEST(MeasureUnitHelper, AddsUnitByUnitAndStoresOnlyWhatSucceeds) {
    // Units hold 0 to 999 and carry at 1000: 1 + 999 gives one thousand and 0 units. A subtraction
    // borrows from the next unit that has something, leaving 999 in those between. A total below
    // zero, or billions beyond the int range, is refused and the stored values stay as they were.
    const struct {
        Units start, amount;
        bool added;
        Units end;
    } cases[] = {
        {{0, 0, 0, 1}, {0, 0, 0, 999}, true, {0, 0, 1, 0}},
        {{0, 0, 1, 0}, {0, 0, 0, -1}, true, {0, 0, 0, 999}},
        {{0, 1, 0, 0}, {0, 0, 0, -1}, true, {0, 0, 999, 999}},
        {{1, 0, 0, 0}, {0, 0, 0, -1}, true, {0, 999, 999, 999}},
        {{1, 0, 0, 0}, {-1, 0, 0, 0}, true, {0, 0, 0, 0}},
        {{0, 999, 999, 999}, {0, 0, 0, 1}, true, {1, 0, 0, 0}},
        {{0, 0, 0, 0}, {0, 0, 0, -1}, false, {0, 0, 0, 0}},
        {{0, 0, 0, 0}, {-1, 0, 0, 0}, false, {0, 0, 0, 0}},
        // The units fail before the billions come in.
        {{0, 0, 0, 0}, {1, 0, 0, -1}, false, {0, 0, 0, 0}},
        {{INT32_MAX, 999, 999, 999}, {0, 0, 0, 1}, false, {INT32_MAX, 999, 999, 999}},
    };
    for (const auto& [start, amount, added, end] : cases) {
        StoreUnits(start);
        const auto [b, m, k, n] = amount;
        EXPECT_EQ(MeasureUnitHelper::AddCount(b, m, k, n), added) << testing::PrintToString(start);
        EXPECT_EQ(StoredUnits(), end) << testing::PrintToString(start);
    }
}

TEST(MeasureUnitHelper, ShowsAndComparesTheStoredTotal) {
    const std::tuple<Units, const char*> totals[] = {
        {{1, 500, 0, 0}, "1.5B"}, {{0, 0, 12, 345}, "12.345K"}, {{0, 0, 0, 7}, "7"}};
    for (const auto& [units, text] : totals) {
        StoreUnits(units);
        EXPECT_EQ(MeasureUnitHelper::GetTotalCount(), text);
    }
    StoreUnits({2, 0, 0, 0});
    // The highest unit that differs decides, so five thousand against none does not matter here.
    // An equal amount passes, and a single unit more fails.
    EXPECT_TRUE(MeasureUnitHelper::CompareToTotal(1, 0, 5, 0));
    EXPECT_TRUE(MeasureUnitHelper::CompareToTotal(2, 0, 0, 0));
    EXPECT_FALSE(MeasureUnitHelper::CompareToTotal(2, 0, 0, 1));
}

TEST(RegexHelper, ReplacesOnlyRegisteredMarkers) {
    RegexHelper helper;
    int calls = 0;
    helper.RegisterKeyProcess("<name>", [&] { return ++calls, "Bob"; });
    // The first registration for a marker stays in force, so Eve never appears.
    helper.RegisterKeyProcess("<name>", [] { return "Eve"; });
    EXPECT_EQ(helper.ProcessString("1 < 2, <name>, <name>! <other> <"), "1 < 2, Bob, Bob! <other> <");
    // The callback runs once per occurrence, not once per text.
    EXPECT_EQ(calls, 2);
}

}  // namespace
}  // namespace Zeb::Testing
