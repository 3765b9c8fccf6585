/*
 * Spins the prize wheel through its panel and checks that the sector under the pointer, the notice
 * and the player's gains all agree with one table of prizes. The draw behind it is tested apart
 * from the panel, by counting wins over many draws. The array index ties it together: it is the
 * sector's number on the turntable, in the table and in the result of the draw.
 */
#include <array>
#include <cmath>
#include <set>

#include "core/numbers/StringHelper.h"
#include "screens/ScreenTest.h"
#include "screens/wheel/RotaryPanel.h"
#include "screens/wheel/WheelPrize.h"
#include "support/Ads.h"

namespace Zeb::Testing {
namespace {

using RotaryPanelTest = ScreenTest;

constexpr int SECTORS = WheelPrize::REWARD_NUM;
// Six sectors of 60 degrees.
constexpr float SECTOR_DEGREES = 360.0F / SECTORS;

/// What each sector pays: the reward notice's picture, cuts' worth of gold, diamonds, and levels of which upgrade.
struct Prize {
    std::string_view picture;
    int cuts = 0;
    int diamonds = 0;
    int autoCutSpeedLevels = 0;
    int cutPriceLevels = 0;
};
// The order is that of the sectors, so moving a row breaks the link between the angle and the
// prize.
constexpr std::array<Prize, SECTORS> PRIZES{{{"GoldsGet", 400},
                                             {"AutoCutSpeedLevelUp", 0, 0, 5},
                                             {"DiamondsGet", 0, 20},
                                             {"CriticalRateLevelUp", 0, 0, 0, 15},
                                             {"GoldsGet", 250},
                                             {"DiamondsGet", 0, 10}}};

/// What the reward notice says under its picture, as it says it for every other prize.
std::string NoticeOf(const Prize& prize, const BigInteger& cutPrice) {
    // A row has only one amount that is not zero, so the first match is the prize, and the sum of
    // both level counts is the one that is set: 0 + 15 gives "Level + 15".
    if (prize.cuts > 0) return "Get " + StringHelper::FormatBigMoney(cutPrice * prize.cuts);
    if (prize.diamonds > 0) return "Get " + std::to_string(prize.diamonds);
    return "Level + " + std::to_string(prize.autoCutSpeedLevels + prize.cutPriceLevels);
}

TEST_F(RotaryPanelTest, ThePointerStopsOnThePrizeThatIsPaid) {
    const AbstractPanel& wheel = OpenAndSettle(UIID::RotaryPanel);
    const Transform& turntable = FieldObject(wheel, "rotaryRectT").transform();
    std::set<int> sectorsSeen;
    for (int spin = 0; spin < 12; ++spin) {
        SCOPED_TRACE(spin);
        player.AddDiamondCount(20);
        // Read before the spin, because the prize may itself raise the cut price, while the gold
        // is reckoned at the old one.
        const BigInteger cutPrice = UpgradeInfoHelper::GetCutPrice();
        const BigInteger gold = player.GetGoldCount();
        // Leaves out the 20 just added, which the spin costs, so the later difference is the prize
        // alone.
        const int diamonds = player.GetDiamondCount() - 20;
        const int autoCutSpeed = Upgrade(UpgradeType::AutoCutSpeed).GetLevel();
        const int cutPriceLevel = Upgrade(UpgradeType::CutPrice).GetLevel();
        ButtonOf(wheel, "m_BuyRotary")->onClick();
        // The spin takes S_F seconds; the rest gives the notice time to open.
        RunFor(RotaryPanel::S_F + 0.5);

        // The pointer is at the top, and sector i is 60 i degrees anticlockwise from it.
        const float underPointer = std::fmod(std::fmod(-turntable.localEulerAngles().z, 360.0F) + 360.0F, 360.0F);
        // 350 degrees round to 6, which the modulo brings back to sector 0.
        const int sector = static_cast<int>(std::lround(underPointer / SECTOR_DEGREES)) % SECTORS;
        // A sector reaches 30 degrees to either side of its middle, so 20 keeps the pointer clear
        // of the borders. The remainder makes 350 count as 10 degrees from sector 0.
        EXPECT_LE(std::abs(std::remainder(underPointer - SECTOR_DEGREES * static_cast<float>(sector), 360.0F)), 20);
        sectorsSeen.insert(sector);

        const Prize& prize = PRIZES.at(sector);
        const AbstractPanel* notice = UIMgr::S()->FindPanel(UIID::GetRewardPanel);
        ASSERT_NE(notice, nullptr);
        EXPECT_EQ(TextOf(*notice, "m_RewardText"), prize.picture);
        EXPECT_EQ(TextOf(*notice, "m_DescribeText"), NoticeOf(prize, cutPrice));
        EXPECT_EQ((player.GetGoldCount() - gold).ToString(), (cutPrice * prize.cuts).ToString());
        EXPECT_EQ(player.GetDiamondCount() - diamonds, prize.diamonds);
        EXPECT_EQ(Upgrade(UpgradeType::AutoCutSpeed).GetLevel() - autoCutSpeed, prize.autoCutSpeedLevels);
        EXPECT_EQ(Upgrade(UpgradeType::CutPrice).GetLevel() - cutPriceLevel, prize.cutPriceLevels);
        ButtonOf(*notice, "m_CloseButton")->onClick();
        RunFor(1);
    }
    // Guards against a wheel that passes the checks above by stopping on the same few prizes.
    EXPECT_GE(sectorsSeen.size(), 4U);
}

TEST_F(RotaryPanelTest, SectorsWinByWeightAndLevelsOfAnUpgradeAtItsTopNever) {
    constexpr int DRAWS = 15000;
    const auto shares = [] {
        std::array<double, SECTORS> wins{};
        // `at` throws if a draw gives a number that is no sector, NO_PRIZE included if it lies
        // outside the range.
        for (int draw = 0; draw < DRAWS; ++draw) ++wins.at(WheelPrize::GetRate());
        for (double& share : wins) share /= DRAWS;
        return wins;
    };
    const auto fresh = shares();
    // Sector 5 has 4 parts in 15, about 4000 of the 15000 draws, and sector 1 has one part, about
    // 1000. The tolerances leave room for chance.
    EXPECT_NEAR(fresh[5], 4.0 / 15, 0.02);
    EXPECT_NEAR(fresh[1], 1.0 / 15, 0.01);

    // Sectors 1 and 3 pay levels of these two upgrades, which cannot rise any further.
    for (const UpgradeType type : {UpgradeType::AutoCutSpeed, UpgradeType::CutPrice}) {
        Upgrade(type).SetLevel(Upgrade(type).GetMaxLevel());
    }
    const auto capped = shares();
    EXPECT_EQ(capped[1], 0);
    EXPECT_EQ(capped[3], 0);
    // Without those two sectors 12 of the 15 parts are left, so the share of sector 5 grows from
    // 4/15 to 4/12.
    EXPECT_NEAR(capped[5], 4.0 / 12, 0.02);
}

TEST_F(RotaryPanelTest, WeightsThatLeaveNoSectorAreReportedAndPayNothing) {
    EXPECT_EQ(WheelPrize::GetRate(WheelPrize::Weights{}), WheelPrize::NO_PRIZE);
    EXPECT_EQ(WheelPrize::Find(WheelPrize::NO_PRIZE), nullptr);
    // Only the draw reports the error; looking up NO_PRIZE gives null without another message.
    EXPECT_EQ(log.Count("WEIGHT allocate is wrong!!!"), 1);
    log.Clear();
}

TEST_F(RotaryPanelTest, TheLastVideoSpinLocksItsButtonAndDiamondsStillSpin) {
    // Leaves exactly one video spin, whatever the count was: 5 + (1 - 5) = 1.
    player.AddRotaryTimes(1 - player.GetRotaryTimes());
    // The price of one spin, so that the diamond button has no reason to be locked.
    player.AddDiamondCount(20);
    const AbstractPanel& wheel = OpenAndSettle(UIID::RotaryPanel);
    ButtonOf(wheel, "m_WatchAd")->onClick();
    ASSERT_TRUE(CloseAd(Watch::ToTheEnd));
    RunFor(RotaryPanel::S_F + 0.5);
    EXPECT_EQ(TextOf(wheel, "m_RotaryTimesText"), "0/5");
    EXPECT_FALSE(ButtonOf(wheel, "m_WatchAd")->interactable());
    EXPECT_TRUE(ButtonOf(wheel, "m_BuyRotary")->interactable());
}

}  // namespace
}  // namespace Zeb::Testing
