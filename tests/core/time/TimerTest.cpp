/*
 * Drives timers, the binary heap, date helpers and nested time probes on a simulated clock, so
 * that exact times can be expected. A test posts callbacks, lets time pass with RunFor or
 * RunFrames, and compares what fired with what the delays call for. Game time can be scaled down
 * to a standstill while real time goes on. The heap test uses no clock: it mirrors the heap's
 * contents in a sorted set and compares each popped score with it.
 */
#include <set>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/events/EventSystem.h"
#include "core/text/Format.h"
#include "core/time/TimeHelper.h"
#include "core/time/Timer.h"
#include "core/toolkit/TimeDebugger.h"
#include "support/Testing.h"

namespace Zeb {
namespace {

using namespace Testing;
using testing::ElementsAre;

TEST(Timer, FiresAsOftenAsItsRepeatCountSays) {
    // Counts of 0 and 1 both fire once, and any negative count here repeats without end. In the
    // 5.5 seconds run below, a delay of one second allows five firings.
    for (const auto& [repeat, firings] : {std::pair(0, 1), {1, 1}, {3, 3}, {-1, 5}, {-5, 5}}) {
        std::vector<int> ticks;
        const int id = Timer::S()->Post2Scale([&](int tick) { ticks.push_back(tick); }, 1, repeat);
        RunFor(0.9);
        EXPECT_TRUE(ticks.empty());
        RunFor(4.6);
        ASSERT_EQ(std::ssize(ticks), firings);
        EXPECT_EQ(ticks.back(), firings);
        // Cancel returns true only while the item is still pending, which after 5.5 seconds holds
        // just for the endless ones.
        EXPECT_EQ(Timer::Cancel(id), repeat < 0);
    }
}

TEST(Timer, RealTimeComesFirstAndRunsOnWhileGameTimeStands) {
    std::string order;
    Timer::S()->Post2Scale([&] { order += 's'; }, 0.1F, Timer::FOREVER);
    Timer::S()->Post2Really([&] { order += 'R'; }, 0.25F);
    Timer::S()->Post2Really([&] { order += 'r'; }, 0.2F, 2);
    // One jump of 0.3 seconds makes everything due in a single update. Real-time items run first,
    // by due time: r at 0.2, then R at 0.25. The game-time item fires once, although three of its
    // intervals have passed.
    SimulatedTime::S().Advance(0.3);
    RunFrames();
    EXPECT_EQ(order, "rRs");
    // With game time stopped, only the second r is still to come.
    Clock::SetTimeScale(0);
    RunFor(1);
    EXPECT_EQ(order, "rRsr");
}

TEST(Timer, FiresOncePerUpdateWhateverItsDelayAndOutlivesAnError) {
    const LogCapture log;
    int ticks = 0;
    // Declared ahead of the callback, which captures it by reference because the id is known only
    // after posting.
    int id = 0;
    id = Timer::S()->Post2Really(
        [&] {
            if (++ticks == 2) throw std::runtime_error("disk full");
            if (ticks == 4) Timer::Cancel(id);
        },
        -1, Timer::FOREVER);
    // The negative delay is due at every update, so three frames give three ticks, and the throw
    // in the second does not end the series.
    RunFrames(3);
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(log.Count("disk full"), 1);
    RunFrames(3);
    EXPECT_EQ(ticks, 4);
    EXPECT_FALSE(Timer::Cancel(id));
}

TEST(Timer, ACancelledOrOrphanedItemNeverFiresAndIsDropped) {
    auto owner = std::make_unique<Trackable>();
    const int cancelled = Timer::S()->Post2Scale([] { FAIL(); }, 1);
    const int orphaned = Timer::S()->Post2Scale(Bind(owner.get(), [] { FAIL(); }), 1, Timer::FOREVER);
    EXPECT_TRUE(Timer::Cancel(cancelled));
    // A cancelled item is still known until an update drops it, so cancelling it again succeeds.
    // After two seconds it is gone.
    EXPECT_TRUE(Timer::Cancel(cancelled));
    // The bound callback depends on its owner. Once that is destroyed the item must not fire, even
    // though it would repeat forever.
    owner.reset();
    RunFor(2);
    EXPECT_FALSE(Timer::Cancel(cancelled));
    EXPECT_FALSE(Timer::Cancel(orphaned));
}

TEST(Timer, WaitsWholeSecondsForADate) {
    // The distance is cut to whole seconds toward zero: 2.9 waits 2, and -0.5 becomes 0 and counts
    // as now. Only -1.0 is a full second in the past, which brings the warning and fires at once.
    for (const auto& [ahead, wait, warns] : {std::tuple(2.9, 2, false), {-0.5, 0, false}, {-1.0, 0, true}}) {
        const LogCapture log;
        const double start = Clock::realTime();
        bool fired = false;
        Timer::S()->Post2Really([&] { fired = true; }, Clock::Now().AddSeconds(ahead));
        ASSERT_TRUE(RunUntil([&] { return fired; }));
        EXPECT_NEAR(Clock::realTime() - start, wait, 0.04);
        EXPECT_EQ(log.Has("Timer Set Pass Time..."), warns);
    }
}

TEST(Timer, AnnouncesANewDayOnce) {
    SimulatedTime::S().SetCalendar(DateTime(2026, 12, 31, 23, 58, 30));
    int days = 0;
    EventSystem::S()->Register(EngineEventID::OnDateUpdate, [&] { ++days; });
    Timer::S();
    // Midnight comes after 90 seconds, yet at 110 nothing has been announced: the day is compared
    // at intervals, not continuously. By 250 seconds it has been noticed, once.
    RunFor(110);
    EXPECT_EQ(days, 0);
    RunFor(140);
    EXPECT_EQ(days, 1);
}

struct Weight {
    int sortScore() const { return score; }
    // The heap reports an element's slot here. The test passes it back to RemoveAt and
    // RebuildAtIndex, so it must stay right after every move.
    void setHeapIndex(int slot) { index = slot; }
    int score = 0;
    int index = 0;
};

TEST(BinaryHeap, StaysOrderedThroughRemovalsNewKeysAndAChangeOfMode) {
    std::vector<Weight> weights(101);
    std::vector<Weight*> elements;
    for (Weight& weight : weights) {
        // Since 101 is prime, this gives each score from 0 to 100 once in mixed order: 0, 37, 74,
        // 10 and so on.
        weight.score = static_cast<int>(elements.size() * 37 % weights.size());
        elements.push_back(&weight);
    }
    BinaryHeap<Weight> heap(elements, eBinaryHeapSortMode::kMin);
    std::multiset<int> expected;
    for (Weight& weight : weights) {
        if (weight.score % 3 == 0) {
            heap.RemoveAt(weight.index);
            continue;
        }
        // The key changes first and the heap is repaired at that slot afterwards. The new keys
        // contain duplicates, hence the multiset: 10 and 60 both become 20.
        weight.score = weight.score * 7 % 50;
        heap.RebuildAtIndex(weight.index);
        expected.insert(weight.score);
    }
    for (int pop = 0; pop < 30; ++pop) EXPECT_EQ(heap.Pop()->score, expected.extract(expected.begin()).value());
    // Of the 67 elements kept, 30 were popped in ascending order. The other 37 are re-sorted and
    // must come out descending.
    heap.Sort(eBinaryHeapSortMode::kMax);
    for (auto score = expected.rbegin(); score != expected.rend(); ++score) EXPECT_EQ(heap.Pop()->score, *score);
    EXPECT_EQ(heap.Pop(), nullptr);

    heap.Clear();
    for (int count = 0; count < 10; ++count) heap.Insert(elements[count]);
    // Ten elements give 16, so slotCount tells the room allocated rather than the number held.
    EXPECT_EQ(heap.slotCount(), 16);
}

TEST(TimeHelper, ComparesWholeDatesAndReadsStamps) {
    SimulatedTime::S().SetCalendar(DateTime(2026, 4, 1, 0, 30));
    EXPECT_TRUE(TimeHelper::IsToday(DateTime(2026, 4, 1, 23)));
    // Same day of the month but another month, so comparing day numbers alone would be wrong. The
    // date a year back below tests the same for years.
    EXPECT_FALSE(TimeHelper::IsToday(DateTime(2026, 3, 1)));
    EXPECT_TRUE(TimeHelper::IsYesterday(DateTime(2026, 3, 31, 23, 59)));
    EXPECT_FALSE(TimeHelper::IsYesterday(DateTime(2025, 3, 31)));

    // Fractions are cut toward zero on both sides of now: 90.5 gives 90 and -90.5 gives -90.
    EXPECT_EQ(TimeHelper::PassSecond(ToText(Clock::Now().AddSeconds(-90.5).ticks())), 90);
    EXPECT_EQ(TimeHelper::PassSecond(ToText(Clock::Now().AddSeconds(90.5).ticks())), -90);
    // Text that is no usable stamp counts as infinitely long ago for PassSecond, while as a date
    // it becomes the latest one there is.
    for (const char* missing : {"", "soon", "-9223372036854775808"}) {
        EXPECT_EQ(TimeHelper::PassSecond(missing), 2147483647);
        EXPECT_EQ(TimeHelper::TicksToDateTime(missing).ToString(), "9999-12-31T23:59:59");
    }
}

TEST(TimeDebugger, DumpsTheNestedProbesAboveTheThreshold) {
    const LogCapture log;
    TimeDebugger probes("Load");
    probes.Begin("outer");
    SimulatedTime::S().Advance(0.001);
    probes.Begin("inner");
    SimulatedTime::S().Advance(0.0005);
    // Two probes are open, so the third End finds nothing to close and must be ignored.
    for (int end = 0; end < 3; ++end) probes.End();
    probes.Dump(0);
    // The outer probe spans 1.5 milliseconds, shown as 1 whole millisecond and 15000 ticks of 100
    // nanoseconds. The inner one took 0.5, which is 0 whole milliseconds and not above the
    // threshold of 0.
    EXPECT_THAT(log.lines(), ElementsAre("Begin Dump Time Debugger :Load\n\n"
                                         "#      outer: [PassTime:1, PassTicks:15000]\n\n"
                                         "End Dump Time Debugger :Load"));
}

}  // namespace
}  // namespace Zeb
