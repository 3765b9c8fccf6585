/*
 * Runs the cutting line in simulated time and checks that the fruit, boxes and road segments on it
 * move at one speed, stay joined end to end and do not pile up. Two helpers carry most of this:
 * one compares positions before and after each frame, the other measures the line as it stands.
 * Tests change the line through events, the player's data or the ads, let time pass, and call the
 * helpers again. Lengths and speeds are along z, and things travel towards higher z.
 */
#include <set>

#include "engine/tween/Tweens.h"
#include "gameplay/conveyor/RoadManager.h"
#include "gameplay/cutting/CuttingLine.h"
#include "gameplay/cutting/Fruit.h"
#include "support/Ads.h"
#include "tables/game/TDRebornTable.h"

namespace Zeb::Testing {
namespace {

// Units per second, about 2.93; the check divides by the frame rate to get the step of one frame.
constexpr float NORMAL_SPEED = 44.0F / 15;
constexpr float FAST_SPEED = 5.5F;

class ConveyorTest : public CuttingLine {
protected:
    static const SceneObject& road() { return RoadManager::S()->object(); }

    /// Frame by frame, so that a single jump shows. Whatever has gone to the rear is left out.
    static void ExpectEverythingMovesAt(float speed, int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            // Taken anew before each frame, so something that joins the line during a frame is
            // first measured in the next one.
            std::vector<std::pair<Handle<SceneObject>, float>> before;
            for (SceneObject* item : items()) before.emplace_back(item, ZOf(item));
            for (SceneObject* segment : road().childHandles()) before.emplace_back(segment, ZOf(segment));
            RunFrames();
            for (const auto& [object, z] : before) {
                // Tests the old position before touching the object, which may have been taken
                // away or moved back to the front during the frame.
                if (z > 7) continue;
                // A failed ASSERT leaves only this helper; the test that called it goes on.
                ASSERT_NEAR(ZOf(object) - z, speed / FRAMES_PER_SECOND, 1e-4) << object->name() << ", frame " << frame;
            }
        }
    }

    static bool IsABoxOnTheRoad() {
        // Whatever is on the line and not tagged as fruit counts as a box.
        return std::ranges::any_of(items(), [](SceneObject* item) { return item->tag() != "Fruit"; });
    }

    static void ExpectNoGaps() {
        // Boxes are measured through a Fruit component too, so anything put on the line must carry
        // one.
        const auto halfLength = [](SceneObject* item) { return item->GetComponent<Fruit>()->GetFruitLength() / 2; };
        for (std::size_t i = 1; i < items().size(); ++i) {
            // Items run from the highest z down, and the rear end of one must be the front end of
            // the next. With lengths 2 and 3 and the first centre at 0, the second centre lies at
            // -2.5.
            EXPECT_NEAR(ZOf(items()[i - 1]) - halfLength(items()[i - 1]), ZOf(items()[i]) + halfLength(items()[i]),
                        1e-3);
        }
        std::set<float> segments;
        for (const auto& segment : road().children()) segments.insert(ZOf(segment.get()));
        // Two segments at the same place would fold into one entry of the set and fail here.
        ASSERT_EQ(segments.size(), 3U);
        EXPECT_NEAR(*segments.rbegin() - *segments.begin(), 2 * RoadManager::ROAD_MOVE_LEN, 1e-3);
        // Equal spacing would still hold if the whole road had drifted away; these two bounds tie
        // it to its place.
        EXPECT_GT(*segments.rbegin(), -11);
        EXPECT_LT(*segments.begin(), -40);
    }
};

TEST_F(ConveyorTest, FruitAndRoadMoveAsOneAtEverySpeed) {
    StartLine();
    ExpectEverythingMovesAt(NORMAL_SPEED, 35 * FRAMES_PER_SECOND);

    EventSystem::S()->Send(EventID::RoadFastMode, true);
    EXPECT_NE(Scene::Find("RoadFastEffect"), nullptr);
    ExpectEverythingMovesAt(FAST_SPEED, 20 * FRAMES_PER_SECOND);

    EventSystem::S()->Send(EventID::RoadFastMode, true);
    // One repeated call must log exactly these two errors, and the road must not become faster
    // still or stop.
    EXPECT_EQ(m_Log.errors(), (std::vector<std::string>{"错误的重复调用!!!", "存在重复开启和关闭错误！！！"}));
    m_Log.Clear();

    EventSystem::S()->Send(EventID::RoadFruitStop, true);
    // Fast mode ends while the line is stopped. That must neither set it moving now nor bring the
    // fast speed back when the stop is lifted.
    EventSystem::S()->Send(EventID::RoadFastMode, false);
    EXPECT_EQ(Scene::Find("RoadFastEffect"), nullptr);
    ExpectEverythingMovesAt(0, 30);

    EventSystem::S()->Send(EventID::RoadFruitStop, false);
    ExpectEverythingMovesAt(NORMAL_SPEED, 30);
    ExpectNoGaps();
}

TEST_F(ConveyorTest, AfterHoursItMovesAsSmoothlyAndHoldsAsLittle) {
    StartLine();
    RunFor(60);
    // Counted after a minute of running, so that what the line makes while it gets going is not
    // taken for growth.
    const std::size_t objects = Scene::CountObjects();
    const int tweens = Tweens::Count();

    // The longest frames that still count in full.
    constexpr int FRAMES = 2 * 60 * 60 * 3;
    // Two hours at three frames a second, 21,600 frames. Small errors in placing would add up over
    // them and show as gaps below.
    for (int frame = 0; frame < FRAMES; ++frame) {
        SimulatedTime::S().Advance(Clock::MAX_DELTA_TIME);
        RunFrames();
    }
    EXPECT_EQ(Scene::CountObjects(), objects);
    EXPECT_EQ(Tweens::Count(), tweens);
    EXPECT_EQ(std::ssize(items()), FruitManager::CREATE_FIRST_NUM);
    ExpectEverythingMovesAt(NORMAL_SPEED, 120);
    ExpectNoGaps();
}

TEST_F(ConveyorTest, CuttingFlatOutLeavesNothingBehind) {
    StartLine();
    KnifeControl::S()->InitMgr();
    EventSystem::S()->Send(EventID::AutoSpeedBuff, true);
    // Six seconds pass between the stop and the count, so that what the burst threw about has time
    // to go.
    const auto countAfterABurst = [] {
        KnifeControl::S()->ChangeState(CutType::AutoFastCut);
        RunFor(10);
        KnifeControl::S()->GuideStop();
        RunFor(6);
        return Scene::CountObjects();
    };
    // The first burst sets the measure, not the state before it: objects made once and kept for
    // use again are then in both counts.
    const std::size_t objects = countAfterABurst();
    EXPECT_EQ(countAfterABurst(), objects);
}

TEST_F(ConveyorTest, ANewFruitJoinsTheLineAndAMissingOneLeavesNoHole) {
    StartLine();
    player().AddUsedFruitInfo(*player().m_FruitInfoList[1]);
    // Renamed to something that no pool holds, so each attempt to put it on the line fails and is
    // logged. The line must still be filled to its usual number.
    player().m_FruitInfoList[2]->m_FruitName = "Durian";
    player().AddUsedFruitInfo(*player().m_FruitInfoList[2]);
    RunFor(40);

    std::set<std::string> names;
    for (SceneObject* item : items()) names.insert(item->name());
    // Equality asks for both: the new fruit has appeared, and nothing stands in under the missing
    // one's name.
    EXPECT_EQ(names, (std::set<std::string>{"Watermelon", "Orange"}));
    EXPECT_EQ(std::ssize(items()), FruitManager::CREATE_FIRST_NUM);
    EXPECT_TRUE(m_Log.Has("Allocate Not Find Pool:Durian"));
    m_Log.Clear();
}

TEST_F(ConveyorTest, ABoxComesEveryHalfMinuteOnceAVideoIsReady) {
    StartLine();
    EXPECT_FALSE(RunUntil(IsABoxOnTheRoad, 60));

    StartAds();
    AwaitVideo();
    double last = Clock::time();
    for (int box = 0; box < 3; ++box) {
        ASSERT_TRUE(RunUntil(IsABoxOnTheRoad, 35));
        // The first wait runs from the moment the video is ready, later ones from one box's
        // appearance to the next. The limit of 35 seconds above leaves room for a late box to fail
        // here with its time.
        EXPECT_NEAR(Clock::time() - last, 31, 1.1);
        last = Clock::time();
        EXPECT_EQ(std::ssize(items()), FruitManager::CREATE_FIRST_NUM);
        ExpectNoGaps();
        // Without waiting for the box to leave, the next round would find the same one at once.
        ASSERT_TRUE(RunUntil([] { return !IsABoxOnTheRoad(); }));
    }
}

TEST_F(ConveyorTest, NoBoxComesDuringTheTutorial) {
    StartLine("|guide_1:1|guide_2:1");
    StartAds();
    AwaitVideo();
    // A video is ready, and 60 seconds is nearly twice the usual wait of 31, so only the tutorial
    // can be holding the box back.
    EXPECT_FALSE(RunUntil(IsABoxOnTheRoad, 60));
}

TEST_F(ConveyorTest, ABoxWithNothingToGiveLeavesItsChanceToGold) {
    StartLine();
    const auto weights = [] {
        const auto current = FruitManager::CurrentBoxWeights();
        return std::array{current.gold, current.fruit, current.weapon};
    };
    EXPECT_EQ(weights(), (std::array{40, 30, 30}));
    for (const auto& weapon : player().m_WeaponInfoList) weapon->m_IsUnlock = true;
    // The 30 of the weapon box goes to gold, 40 + 30 = 70, and the 30 of the fruit box follows
    // below. The sum stays 100.
    EXPECT_EQ(weights(), (std::array{70, 30, 0}));
    for (const auto& fruit : player().m_FruitInfoList) player().AddUsedFruitInfo(*fruit);
    EXPECT_EQ(weights(), (std::array{100, 0, 0}));

    // With a single weight above zero the draw has one possible result, so chance cannot upset the
    // test.
    EXPECT_EQ(FruitManager::RandomByWeight(100, 0, 0), "GoldBox");
    EXPECT_EQ(FruitManager::RandomByWeight(0, 100, 0), "FruitBox");
    EXPECT_EQ(FruitManager::RandomByWeight(0, 0, 100), "WeaponBox");
}

TEST_F(ConveyorTest, EveryLifeHasItsOwnRoad) {
    StartLine();
    // Starts at 1 because the line already runs on the first life's road; each pass is one rebirth
    // further.
    for (int level = 1; level < TDRebornTable::count(); ++level) {
        // 20 seconds carry the road about 59 units, so it is replaced in the middle of its run.
        RunFor(20);
        player().Reborn(false);
        // No frame runs after the rebirth, so the segments must have been exchanged within the
        // call itself, and without a gap.
        for (const auto& segment : road().children()) EXPECT_EQ(segment->name(), fmt::format("Road{}", level));
        ExpectNoGaps();
        ExpectEverythingMovesAt(NORMAL_SPEED, 10);
    }
}

}  // namespace
}  // namespace Zeb::Testing
