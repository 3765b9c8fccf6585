#include "gameplay/player/PlayerFixture.h"

namespace Zeb::Testing {
namespace {

class ShopHandlerTest : public PlayerFixture {
protected:
    ShopHandlerTest() { Load(); }

    static UpgradeHandler& seller(UpgradeType type) {
        return *player().GetUpgradeInfoHelper()->GetUpgradeHandlerByType(type);
    }
    static FruitHandler& fruitSeller(int index) {
        return *player().GetFruitInfoHelper()->GetFruitHandlerByIndex(index);
    }
    static WeaponHandler& weaponSeller(int index) {
        return *player().GetWeaponInfoHelper()->GetWeaponHandlerByIndex(index);
    }
};

TEST_F(ShopHandlerTest, AnUpgradeSellsForExactlyItsCost) {
    UpgradeHandler& handler = seller(UpgradeType::CriticalChance);
    int redraws = 0;
    handler.On_ValueUpdateEvent += [&] { ++redraws; };
    player().AddGoldCount(BigInteger(handler.info()->GetCost()) - 1, false);

    handler.ProcessClickAction();
    EXPECT_EQ(handler.info()->GetLevel(), 1);

    player().AddGoldCount(1, false);
    handler.ProcessClickAction();
    EXPECT_EQ(handler.info()->GetLevel(), 2);
    EXPECT_EQ(player().GetGoldCount(), 0);
    EXPECT_EQ(player().GetUpgradeInfoHelper()->GetCriticalChance(), 6);
    EXPECT_EQ(redraws, 1);
}

TEST_F(ShopHandlerTest, NothingLeadsPastTheTopLevel) {
    const BigInteger fortune = BigInteger(1) << 200;
    player().AddGoldCount(fortune, false);
    UpgradeInfo& speed = upgrade(UpgradeType::AutoCutSpeed);
    int redraws = 0;
    seller(UpgradeType::AutoCutSpeed).On_ValueUpdateEvent += [&] { ++redraws; };

    speed.FreeAddLevel(std::numeric_limits<int>::max());
    seller(UpgradeType::AutoCutSpeed).ProcessClickAction();

    EXPECT_EQ(speed.GetLevel(), speed.GetMaxLevel());
    EXPECT_EQ(player().GetGoldCount(), fortune);
    EXPECT_EQ(redraws, 1);
}

TEST_F(ShopHandlerTest, AFruitIsPaidForOnceInItsOwnCurrency) {
    const BigInteger gold(fruit(GOLD_FRUIT).GetGoldAndDiamondCost());
    player().AddGoldCount(gold * 2, false);
    player().AddDiamondCount(29);

    for (const int index : {DIAMOND_FRUIT, GOLD_FRUIT, GOLD_FRUIT}) fruitSeller(index).ProcessClickAction();
    EXPECT_EQ(FruitOnRoad(), "Watermelon Orange");

    player().AddDiamondCount(1);
    fruitSeller(DIAMOND_FRUIT).ProcessClickAction();
    EXPECT_EQ(FruitOnRoad(), "Watermelon Orange Banana");
    EXPECT_EQ(player().GetGoldCount(), gold);
    EXPECT_EQ(player().GetDiamondCount(), 0);
    EXPECT_EQ(player().GetFruitInfoHelper()->GetNeedUnlockFruit(), &fruit(2));
}

TEST_F(ShopHandlerTest, ABoughtWeaponIsTakenIntoUseAndAnOwnedOneIsFree) {
    player().AddGoldCount(BigInteger(weapon(GOLD_WEAPON).GetGoldAndDiamondCost()), false);
    TakeEvents();

    weaponSeller(GOLD_WEAPON).ProcessClickAction();
    EXPECT_EQ(TakeEvents(), "OnGoldCountUpdate ChangeDao UseWeapon");
    weaponSeller(GOLD_WEAPON).ProcessClickAction();
    weaponSeller(DIAMOND_WEAPON).ProcessClickAction();
    EXPECT_EQ(TakeEvents(), "");
    weaponSeller(0).ProcessClickAction();
    EXPECT_EQ(TakeEvents(), "ChangeDao UseWeapon");
    EXPECT_TRUE(weaponSeller(0).isUsed());
}

}  // namespace
}  // namespace Zeb::Testing
