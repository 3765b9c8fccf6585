#include <filesystem>

#include <gmock/gmock.h>

#include "engine/system/Files.h"
#include "engine/system/SaveFailures.h"
#include "gameplay/player/PlayerFixture.h"
#include "support/Tables.h"

namespace Zeb::Testing {
namespace {

using PlayerLoadingTest = PlayerFixture;

int SaveFileCount() {
    const std::filesystem::directory_iterator files(PlayerInfoMgr::persistentDataPath4Recorder());
    return static_cast<int>(std::distance(begin(files), end(files)));
}

TEST_F(PlayerLoadingTest, ASaveComesBackAsItWasWritten) {
    Load().AddGoldCount(BigInteger("123456789012345678901234567890"), false);
    player().Reborn(true);
    player().AddRotaryTimes(-2);
    player().SetBuffInfo({{0, 12}, {2, 7}});
    player().SetBoxesInfo(PropType::Weapon, DIAMOND_WEAPON, 15);
    upgrade(UpgradeType::AutoCutSpeed).AddLevel(4);
    for (const int index : {DIAMOND_FRUIT, GOLD_FRUIT}) fruit(index).Unlock(true);
    fruit(THREE_VIDEO_FRUIT).Unlock(false);
    weapon(GOLD_WEAPON).Unlock(true);
    PlayerInfoMgr::Save();

    const auto loaded = SerializeHelper::DeserializeJson<PlayerInfo>(PlayerInfoMgr::dataFilePath(), true);
    loaded->OnDataLoadFinish();

    EXPECT_EQ(ToJson(*loaded).ToString(), ToJson(player()).ToString());
    EXPECT_EQ(loaded->GetGoldCount(), player().GetGoldCount());
    EXPECT_EQ(loaded->GetBuffInfo(), (std::map<int, int>{{0, 12}, {2, 7}}));
    EXPECT_EQ(loaded->GetBoxesInfo().boxesMessage, DIAMOND_WEAPON);
}

TEST_F(PlayerLoadingTest, ItemsFindTheirRowsByIdAndKeepTheirTerms) {
    LoadSave(R"({
        "m_FruitInfoList": [
            {"m_Id": 103, "m_Index": 0, "m_IsUnlock": true, "m_FruitName": "Renamed"},
            {"m_Id": 999, "m_IsUnlock": true}, null,
            {"m_Id": 102, "m_IsNeedGold": true, "m_UnlockGoldAndDiamondCost": "7"},
            {"m_Id": 101, "m_IsUnlock": true}],
        "m_UsedFruitInfoList": [{"m_Id": 103}, {"m_Id": 999}, {"m_Id": 103}, {"m_Id": 106, "m_IsUnlock": true}]})");

    EXPECT_EQ(player().m_FruitInfoList.size(), TDWeaponFuritTable::GetFruitDataList().size());
    EXPECT_EQ(player().GetFruitInfoHelper()->GetFruitHandlerByIndex(2)->info()->GetId(), 103);
    EXPECT_EQ(fruit(GOLD_FRUIT).GetGoldAndDiamondCost(), "7");
    EXPECT_FALSE(fruit(THREE_VIDEO_FRUIT).GetIsUnlock());
    fruit(2).Unlock(true);
    EXPECT_EQ(FruitOnRoad(), "Apple Banana Watermelon");
}

TEST_F(PlayerLoadingTest, AnUpgradeKeepsItsSavedValueUntilItsLevelChanges) {
    LoadSave(R"({"m_UpgradeInfoList": [{"Group": 0, "m_Level": 1, "m_MaxLevel": 9, "m_Value": "77", "m_Cost": "3"}]})");
    EXPECT_EQ(UpgradeInfoHelper::GetCutPrice(), 77);

    upgrade(UpgradeType::CutPrice).AddLevel(1);
    EXPECT_EQ(UpgradeInfoHelper::GetCutPrice(), 2);
}

// Each costs its own value and no more; the save as it was is kept aside.
TEST_F(PlayerLoadingTest, GarbledGoldOrARecordsValueOfTheWrongKindCostsOnlyThatValue) {
    const LogCapture log;
    LoadSave(R"({"m_GoldCountStr": "12x", "m_Level": 9, "m_DiamondCount": 0.5, "m_UpgradeInfoList": [
        {"Group": 0, "m_Level": "two", "m_MaxLevel": 9}, {"Group": 1, "m_Level": 4, "m_MaxLevel": 9}]})");

    EXPECT_EQ(player().m_Level, 9);
    EXPECT_EQ(player().GetGoldCount(), 0);
    EXPECT_EQ(player().GetDiamondCount(), 0);
    EXPECT_EQ(upgrade(UpgradeType::CriticalChance).m_Level, 4);
    // The records lack their values, and those are repaired too.
    EXPECT_THAT(player().badFields(), testing::ElementsAre("m_DiamondCount", "m_UpgradeInfoList[0].m_Level",
                                                           "m_GoldCountStr", "m_UpgradeInfoList"));
    EXPECT_TRUE(
        log.Has("unusable values: m_DiamondCount, m_UpgradeInfoList[0].m_Level, m_GoldCountStr, m_UpgradeInfoList"));
    PlayerInfoMgr::Save();
    EXPECT_EQ(SaveFileCount(), 2);
}

TEST_F(PlayerLoadingTest, ABrokenTableLeavesTheSaveAlone) {
    TDWeaponFuritTable::Parse(TableText("ID|Group", {"1|1"}));
    EXPECT_THROW(LoadSave(R"({"m_Level": 9})"), std::runtime_error);
    EXPECT_EQ(PlayerInfoMgr::data(), nullptr);
    EXPECT_TRUE(std::filesystem::exists(PlayerInfoMgr::dataFilePath()));
}

struct OddSave {
    const char* name;
    const char* saved;
    /// Members that the loaded data must have; of a list, its first elements.
    const char* loaded;
    /// The fields that were repaired rather than read, as the log names them; none for a save the game may write.
    const char* damaged = "";

    friend void PrintTo(const OddSave& save, std::ostream* stream) { *stream << save.name; }
};

constexpr OddSave ODD_SAVES[] = {
    {"ListsMissing", R"({"m_GoldCountStr": "55", "m_UpgradeInfoList": null})",
     R"({"m_GoldCountStr": "55", "m_UpgradeInfoList": [{"m_Level": 1}, {}, {}, {}, {"Group": 4, "m_Value": "1.5"}],
         "m_UsedFruitInfoList": [{"m_Id": 101}], "m_UseWeaponId": 1, "m_ReBornCount": 1, "m_RebornProfitCount": 1,
         "m_LevelUpCutCount": 40, "m_BoxesMessage": "0", "m_OfflineTime": 0})",
     "m_UpgradeInfoList"},
    {"UpgradesEmpty", R"({"m_GoldCountStr": "55", "m_UpgradeInfoList": []})",
     R"({"m_GoldCountStr": "55", "m_UpgradeInfoList": [{"m_Level": 1}]})", "m_UpgradeInfoList"},
    {"AnUpgradeIsNull",
     R"({"m_UpgradeInfoList": [{"Group": 0, "m_Level": 3, "m_MaxLevel": 300, "m_Value": "4", "m_Cost": "44"}, null,
         {"Group": 1, "m_Level": 2, "m_MaxLevel": 46, "m_Value": "6", "m_Cost": "372"},
         {"Group": 2, "m_Level": 1, "m_MaxLevel": 51, "m_Value": "100", "m_Cost": "128"},
         {"Group": 3, "m_Level": 1, "m_MaxLevel": 46, "m_Value": "30", "m_Cost": "281"},
         {"Group": 4, "m_Level": 1, "m_MaxLevel": 30, "m_Value": "1.5", "m_Cost": "44"}]})",
     R"({"m_UpgradeInfoList": [{"m_Level": 3}, {"m_Level": 2}]})", "m_UpgradeInfoList[1]"},
    {"UpgradesJumbled",
     R"({"m_UpgradeInfoList": [{"Group": 2, "m_Level": 9999}, null, {"Group": 7}, {"Group": 0, "m_Level": 1},
         {"Group": 0, "m_Level": 2, "m_Value": "two", "m_Cost": "5"}, {"Group": 1, "m_Level": -4}]})",
     R"({"m_UpgradeInfoList": [{"m_Level": 2, "m_MaxLevel": 300, "m_Value": "2"}, {"m_Level": 1},
         {"m_Level": 51, "m_MaxLevel": 51}]})",
     "m_UpgradeInfoList[1], m_UpgradeInfoList"},
    {"FruitEmpty", R"({"m_FruitInfoList": [], "m_Level": 4})", R"({"m_Level": 4})", "m_FruitInfoList"},
    {"PricesUnreadable",
     R"({"m_WeaponInfoList": [{"m_Id": 2, "m_IsNeedGold": true}, {"m_Id": 3, "m_UnlockAdCost": 2, "m_WatchAdCount": 8},
         {"m_Id": 4, "m_IsNeedGold": true, "m_IsNeedDiamond": true, "m_UnlockGoldAndDiamondCost": "99999999999"}]})",
     R"({"m_WeaponInfoList": [{}, {"m_UnlockGoldAndDiamondCost": "905"}, {"m_WatchAdCount": 1},
         {"m_IsNeedDiamond": false}]})",
     "m_WeaponInfoList"},
    {"WeaponInUseIsNotOwned", R"({"m_WeaponInfoList": [{"m_Id": 2, "m_IsUnlock": true, "m_IsNeedGold": true,
         "m_UnlockGoldAndDiamondCost": "905"}], "m_UseWeaponId": 5})",
     R"({"m_UseWeaponId": 2})", "m_UseWeaponId"},
    {"WeaponInUseIsNone", R"({"m_WeaponInfoList": [{"m_Id": 2, "m_IsUnlock": true, "m_IsNeedGold": true,
         "m_UnlockGoldAndDiamondCost": "905"}], "m_UseWeaponId": -1})",
     R"({"m_UseWeaponId": 2})"},
    {"GoldNull", R"({"m_GoldCountStr": null, "m_Level": 9, "m_DiamondCount": 12})",
     R"({"m_GoldCountStr": "0", "m_Level": 9, "m_DiamondCount": 12})", "m_GoldCountStr"},
    {"GoldEmpty", R"({"m_GoldCountStr": "", "m_Level": 9})", R"({"m_GoldCountStr": "0", "m_Level": 9})",
     "m_GoldCountStr"},
    {"CountsOutOfRange",
     R"({"m_GoldCountStr": "-5", "m_DiamondCount": -1, "m_Level": 0, "m_CutCount": 900, "m_ReBornCount": 50,
         "m_LeaveTime": "-9223372036854775808"})",
     R"({"m_GoldCountStr": "0", "m_DiamondCount": 0, "m_Level": 1, "m_CutCount": 40, "m_ReBornCount": 6,
         "m_RebornProfitCount": 400, "m_OfflineTime": 0})",
     "m_GoldCountStr, m_DiamondCount, m_Level, m_CutCount"},
    {"SpinsSpentBelowNone", R"({"m_LastLoginTime": "2026-03-14", "m_RotaryTimes": -1})", R"({"m_RotaryTimes": 0})"},
    {"BuffListsUnequal", R"({"m_BuffTypes": [2, 1], "m_BuffTimes": [9]})", R"({"m_BuffTypes": [2]})", "m_BuffTimes"},
    {"BoxIndexOutOfRange", R"({"m_BoxesType": 3, "m_BoxesMessage": "8", "m_BoxesTime": 9})",
     R"({"m_BoxesType": 0, "m_BoxesTime": 0})"},
    {"BoxGoldUnreadable", R"({"m_BoxesType": 1, "m_BoxesMessage": "", "m_BoxesTime": 9})", R"({"m_BoxesTime": 0})",
     "m_BoxesMessage"},
    {"BoxOfNoKind", R"({"m_BoxesType": 9, "m_BoxesMessage": "1", "m_BoxesTime": 9})", R"({"m_BoxesType": 0})",
     "m_BoxesType"},
    {"SameDay", R"({"m_LastLoginTime": "2026-03-14", "m_RotaryTimes": 2})", R"({"m_RotaryTimes": 2})"},
    {"ClockSetBack", R"({"m_LastLoginTime": "2027-03-14", "m_RotaryTimes": 0})",
     R"({"m_RotaryTimes": 5, "m_LastLoginTime": "2026-03-14"})"},
    {"ClockBackByADay", R"({"m_LastLoginTime": "2026-03-15", "m_RotaryTimes": 0})",
     R"({"m_RotaryTimes": 0, "m_LastLoginTime": "2026-03-15"})"},
    {"NextDay", R"({"m_LastLoginTime": "2026-03-13"})", R"({"m_RotaryTimes": 5, "m_LastLoginTime": "2026-03-14"})"},
    {"DateUnreadable", R"({"m_LastLoginTime": "Saturday"})", R"({"m_RotaryTimes": 5})"},
};

void ExpectHolds(const Json& actual, const Json& expected, const std::string& path) {
    if (expected.isObject()) {
        for (const auto& [name, member] : expected.AsObject())
            ExpectHolds(actual.At(name), member, Format("{0}.{1}", path, name));
    } else if (expected.isArray() && expected.AsArray().front().isObject()) {
        for (std::size_t i = 0; i < expected.AsArray().size(); ++i) {
            ExpectHolds(actual.AsArray().at(i), expected.AsArray()[i], Format("{0}[{1}]", path, i));
        }
    } else {
        EXPECT_EQ(actual.ToString(), expected.ToString()) << path;
    }
}

class OddSaveTest : public PlayerFixture, public testing::WithParamInterface<OddSave> {};

// What the game may have written, a table changed since included, is read in silence; what it never writes is
// repaired, named in the log, kept aside as it was, and told.
TEST_P(OddSaveTest, IsRepairedAndOnlyDamageIsReported) {
    const LogCapture log;
    ExpectHolds(ToJson(LoadSave(GetParam().saved)), Json::Parse(GetParam().loaded), "player");
    const std::string damaged = GetParam().damaged;
    EXPECT_EQ(fmt::format("{}", fmt::join(player().badFields(), ", ")), damaged);
    EXPECT_EQ(SaveFailures::damaged().size(), damaged.empty() ? 0 : 1);
    EXPECT_EQ(std::filesystem::exists(PlayerInfoMgr::dataFilePath() + ".damaged"), !damaged.empty());
    if (damaged.empty()) {
        EXPECT_EQ(log.lines(Severity::Warning), std::vector<std::string>{});
    } else {
        EXPECT_TRUE(log.Has("unusable values: " + damaged));
    }
}

// A player who saved and comes back must never be told of damage.
TEST_F(PlayerLoadingTest, AVeteransOwnSaveHasNothingToRepair) {
    Load().AddGoldCount(BigInteger("200000000000000000000000"), false);
    for (const UpgradeType type : EnumValues<UpgradeType>()) upgrade(type).AddLevel(1000);
    for (const int index : {DIAMOND_FRUIT, GOLD_FRUIT}) fruit(index).Unlock(true);
    fruit(THREE_VIDEO_FRUIT).Unlock(false);
    weapon(TWO_VIDEO_WEAPON).Unlock(false);
    player().SetBuffInfo({{0, 12}});
    player().SetBoxesInfo(PropType::Gold, 77, 15);
    player().AddCutCount(100000);
    PlayerInfoMgr::Save();
    const LogCapture log;

    std::vector<SerializeHelper::BadValue> badValues;
    const auto bytes = Files::Read(PlayerInfoMgr::dataFilePath());
    const auto loaded = SerializeHelper::DeserializeSave<PlayerInfo>(bytes.value(), true, badValues);
    loaded->OnDataLoadFinish();
    EXPECT_TRUE(badValues.empty());
    EXPECT_THAT(loaded->badFields(), testing::IsEmpty());
    EXPECT_THAT(log.errors(), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Player, OddSaveTest, testing::ValuesIn(ODD_SAVES), testing::PrintToStringParamName());

}  // namespace
}  // namespace Zeb::Testing
