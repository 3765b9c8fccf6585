/*
 * Drives a player through the fixture: a test loads one, changes gold, cuts, levels or unlocks,
 * then compares the names of the events sent with the fields left behind. TakeEvents hands over
 * the names recorded since its last call and clears them, so it is called once before the step
 * under test and again right after it. Load returns the same player that player() gives later.
 * Expected numbers come partly from the level and rebirth tables, so those checks follow the data
 * when it changes.
 */
#include <limits>

#include "core/helpers/Helper.h"
#include "gameplay/player/PlayerFixture.h"
#include "support/Tables.h"
#include "tables/game/TDLevelTable.h"
#include "tables/game/TDRebornTable.h"

namespace Zeb::Testing {
namespace {

constexpr int LARGEST = std::numeric_limits<int>::max();

using PlayerInfoTest = PlayerFixture;

TEST_F(PlayerInfoTest, ANewPlayerHasTheFirstOfEverything) {
    // Drops what was recorded earlier, so that the string compared below holds just the events
    // from here on.
    TakeEvents();
    const Json save = ToJson(Load());

    EXPECT_EQ(TakeEvents(), "UnLockNewFruit ChangeDao UseWeapon RefreshCutCount GetCutCountReward");
    EXPECT_TRUE(player().GetIsDataDirty());
    EXPECT_EQ(save.At("m_UpgradeInfoList").AsArray().at(0).ToString(),
              R"({"Group":0,"m_Level":1,"m_MaxLevel":300,"m_Value":"1","m_Cost":"10"})");
    EXPECT_EQ(save.At("m_UsedFruitInfoList").ToString(),
              R"([{"m_Id":101,"m_Index":0,"m_IsUnlock":true,"m_IsNeedGold":true,"m_IsNeedDiamond":false,)"
              R"("m_FruitName":"Watermelon","m_UnlockGoldAndDiamondCost":"0","m_UnlockAdCost":0,"m_WatchAdCount":0,)"
              R"("m_ParticleJuice":"WatermelonJuice","m_ParticleSparging":"WatermelonSpray",)"
              R"("m_ParticleClastic":"WatermelonBits","m_GetRewardName":"WatermelonGet"}])");
    // An item paid for with videos has no price: its cost is null rather than "0", and the 2 in
    // m_UnlockAdCost counts videos.
    EXPECT_EQ(save.At("m_WeaponInfoList").AsArray().at(TWO_VIDEO_WEAPON).ToString(),
              R"({"m_Id":3,"m_Index":2,"m_IsUnlock":false,"m_IsNeedGold":false,"m_IsNeedDiamond":false,)"
              R"("m_GetRewardName":"SawGet","m_UnlockGoldAndDiamondCost":null,"m_UnlockAdCost":2,"m_WatchAdCount":0})");
    EXPECT_EQ(save.At("m_GoldCountStr"), Json("0"));
    EXPECT_EQ(save.At("m_LastLoginTime"), Json("2026-03-14"));
    EXPECT_EQ(player().m_PropInfoList.at(2)->m_PropName, "WeaponBox");
    EXPECT_EQ(player().GetUseWeaponId(), weapon(0).GetId());
    EXPECT_EQ(player().GetRotaryTimes(), 5);
    EXPECT_EQ(player().GetLevelUpCutCount(), TDLevelTable::GetTDLevel(1)->numberofcuts);
}

TEST_F(PlayerInfoTest, FlyingGoldIsOnlyAnnounced) {
    // A freshly loaded new player is already dirty, so without this reset the last check could not
    // tell whether flying gold marks the data.
    Load().ResetDataDirty();
    TakeEvents();
    BigInteger flying;
    // The recorded string holds names alone, so the amount has to be picked out of the event's
    // first argument.
    EventSystem::S()->Register(EventID::GoldFly, [&](int, const EventArgs& args) { flying = args.Get<BigInteger>(0); });

    player().AddGoldCount(70, true);

    EXPECT_EQ(TakeEvents(), "GoldFly OnGoldCountUpdate");
    EXPECT_EQ(flying, 70);
    EXPECT_EQ(player().GetGoldCount(), 0);
    EXPECT_FALSE(player().GetIsDataDirty());
}

TEST_F(PlayerInfoTest, CountsStayWithinTheirBounds) {
    Load().AddGoldCount(5, false);
    // 5 - 6 would be -1; the balance stops at 0 instead of refusing the withdrawal and staying at
    // 5.
    player().AddGoldCount(-6, false);
    EXPECT_EQ(player().m_GoldCountStr, "0");

    player().AddDiamondCount(-1);
    EXPECT_EQ(player().GetDiamondCount(), 0);
    // The count is 0 here, so LARGEST fits exactly. The next 10 must be swallowed, since an int
    // sum would overflow.
    player().AddDiamondCount(LARGEST);
    player().AddDiamondCount(10);
    EXPECT_EQ(player().GetDiamondCount(), LARGEST);

    // A new player has 5 turns: 5 - 1 = 4, then 4 + 3 = 7, which is cut back to 5.
    player().AddRotaryTimes(-1);
    player().AddRotaryTimes(3);
    EXPECT_EQ(player().GetRotaryTimes(), 5);
}

TEST_F(PlayerInfoTest, CutsStopAtTheLevelsTargetUntilTheNextLevel) {
    const int target = Load().GetLevelUpCutCount();
    TakeEvents();

    player().AddCutCount(target - 1);
    EXPECT_EQ(TakeEvents(), "RefreshCutCount");
    // This goes 2 past the target. The surplus is lost, the reward is announced once, and further
    // cuts send nothing until the level changes.
    player().AddCutCount(3);
    EXPECT_EQ(TakeEvents(), "GetCutCountReward RefreshCutCount");
    player().AddCutCount(1);
    EXPECT_EQ(TakeEvents(), "");
    EXPECT_EQ(player().GetCutCount(), target);

    player().AddLevel(1);
    EXPECT_FALSE(player().GetCutCountReward());
    EXPECT_EQ(player().GetCutCount(), 0);
    EXPECT_EQ(player().GetLevelUpCutCount(), TDLevelTable::GetTDLevel(2)->numberofcuts);

    // The player is at level 2 by now, so this lands 2 levels beyond the table. The level itself
    // is not capped; the target is then read from the last row.
    player().AddLevel(TDLevelTable::count());
    EXPECT_EQ(player().m_Level, TDLevelTable::count() + 2);
    EXPECT_EQ(player().GetLevelUpCutCount(), TDLevelTable::dataList().back()->numberofcuts);
}

TEST_F(PlayerInfoTest, WithoutAVideoTheCountToTheFlyingRewardStartsOver) {
    Load().AddCutCount(99);
    EXPECT_EQ(player().m_FlyRewardCutCount, 99);
    // The hundredth cut brings the count back to 0 instead of 100.
    player().AddCutCount(1);
    EXPECT_EQ(player().m_FlyRewardCutCount, 0);
}

TEST_F(PlayerInfoTest, TimeAwayIsNeverNegativeAndDoesNotWrap) {
    // 36500 days are 3,153,600,000 seconds, more than a 32-bit int can hold. The LL suffix keeps
    // the multiplication itself in 64 bits.
    constexpr std::int64_t CENTURY = 36500LL * 24 * 60 * 60;
    Load();
    // The second entry puts the leave time 600 seconds in the future, as after a clock set back:
    // the call still returns -600, but the stored offline time is 0. The last entry is clamped to
    // LARGEST.
    for (const auto& [away, counted] : {std::pair<std::int64_t, int>{600, 600}, {-600, 0}, {CENTURY, LARGEST}}) {
        player().m_LeaveTime = std::to_string(Helper::GetCurrentTimeSecond() - away);
        EXPECT_EQ(player().CheckLeaveTime(), away);
        EXPECT_EQ(player().m_OfflineTime, counted);
        // Checking uses the absence up, so asking again at once must not count it twice.
        EXPECT_EQ(player().CheckLeaveTime(), 0);
    }
}

TEST_F(PlayerInfoTest, TimeSpentPlayingIsNotTimeAway) {
    Load();
    RunFor(130);
    // After 130 seconds of play only about 10 count as away, so the leave time was last renewed
    // near second 120.
    EXPECT_NEAR(static_cast<double>(player().CheckLeaveTime()), 10, 1);
}

TEST_F(PlayerInfoTest, RebirthKeepsOnlyWhatDiamondsBought) {
    Load().AddGoldCount(7, false);
    player().AddCutCount(5);
    upgrade(UpgradeType::CutPrice).AddLevel(9);
    for (const int index : {GOLD_FRUIT, DIAMOND_FRUIT}) fruit(index).Unlock(true);
    for (const int index : {GOLD_WEAPON, DIAMOND_WEAPON}) weapon(index).Unlock(true);
    // Counts one watched video without unlocking, so that the rebirth has some progress to wipe.
    fruit(THREE_VIDEO_FRUIT).Unlock(false);
    TakeEvents();

    player().Reborn(true);

    // The first life is number 1, so the first rebirth reads the row for 2.
    const auto life = TDRebornTable::GetDataByRebornCount(2);
    EXPECT_EQ(TakeEvents(), "DiamondFly ChangeDao UseWeapon UnLockNewFruit Reborn");
    // With true, 3 of the 7 gold remain, which is 7 / 2 in whole numbers. With false, as at the
    // end of this test, nothing remains.
    EXPECT_EQ(player().m_GoldCountStr, "3");
    EXPECT_EQ(player().GetDiamondCount(), life->extraDiamondCount);
    EXPECT_EQ(player().GetCutCount(), 5);
    EXPECT_EQ(UpgradeInfoHelper::GetCutPrice(), life->profitCount);
    EXPECT_EQ(FruitOnRoad(), "Banana Watermelon");
    EXPECT_FALSE(fruit(GOLD_FRUIT).GetIsUnlock());
    EXPECT_EQ(fruit(THREE_VIDEO_FRUIT).GetWatchAdCost(), 0);
    EXPECT_FALSE(weapon(GOLD_WEAPON).GetIsUnlock());
    EXPECT_TRUE(weapon(DIAMOND_WEAPON).GetIsUnlock());
    EXPECT_EQ(player().GetUseWeaponId(), weapon(0).GetId());

    player().Reborn(false);
    EXPECT_EQ(player().GetGoldCount(), 0);
}

TEST_F(PlayerInfoTest, ThereIsNoRebirthWithoutARowForTheNextLife) {
    Load().AddGoldCount(7, false);
    TakeEvents();
    constexpr std::string_view COLUMNS = "ID|Level|ProfitCount|Cost|ExtraDiamondCount";
    // The first table ends at life 1. The second has a row with ID 2, but its Level is 3, so a
    // matching ID alone must not be enough for a rebirth. In both cases no event is sent and the
    // gold stays.
    for (const std::string& table :
         {TableText(COLUMNS, {"1|1|1|5|0"}), TableText(COLUMNS, {"1|1|1|5|0", "2|3|9|5|9"})}) {
        TDRebornTable::Parse(table);
        player().Reborn(false);
        EXPECT_EQ(TakeEvents(), "");
        EXPECT_EQ(player().GetGoldCount(), 7);
    }
}

}  // namespace
}  // namespace Zeb::Testing
