/*
 * Feeds small handwritten tables to the table classes and checks the rows, the lookups and what is
 * logged. Parse changes the rows that a class holds for the whole process, while ParseAside gives
 * back a result whose Fault says why it cannot be used, or is empty. Since rows outlive a test,
 * the ones that expect an empty table need a process in which nothing else has parsed it. In the
 * texts a bar separates the columns, and the column names come before the rows.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/Tables.h"
#include "support/Testing.h"
#include "tables/game/TDConstTable.h"
#include "tables/game/TDGuideStepTable.h"
#include "tables/game/TDLevelTable.h"
#include "tables/game/TDRebornTable.h"
#include "tables/game/TDUpgradeItemTable.h"
#include "tables/game/TDWeaponFuritTable.h"
#include "tables/language/I18Mgr.h"
#include "tables/service/TDAdConfigTable.h"
#include "tables/service/TDAppConfigTable.h"
#include "tables/service/TDRemoteConfigTable.h"
#include "tables/service/TDSocialAdapterTable.h"
#include "tables/toolkit/GoalTables.h"
#include "tables/toolkit/LandTables.h"
#include "tables/toolkit/TDUniversallySchemeHeader.h"

namespace Zeb {
namespace {

using namespace Testing;
using testing::ElementsAre;

// The gap before Gravity makes its value differ from its position, and Absent gets no row in the
// test that uses this.
ZEB_ENUM(Tuning, Lives, Gravity = 2, Absent);

TEST(Table, MatchesColumnsByNameAndKeepsTheFirstRowOfAKey) {
    const LogCapture log;
    // The columns are out of order on purpose. The second row repeats key 10, so it is logged and
    // dropped, and the value 5 of the first stays.
    TDLevelTable::Parse(TableText("Note|Numberofcuts|ID", {"a|5|10", "b|6|10", "c|7|30"}));

    EXPECT_THAT(log.lines(), ElementsAre("Invaild,  TDLevelTable Id already exists 10", "Parse Success TDLevel"));
    EXPECT_EQ(TDLevelTable::count(), 2);
    EXPECT_EQ(TDLevelTable::GetData(10)->numberofcuts, 5);
    // A column that the file does not have leaves its field at 0.
    EXPECT_EQ(TDLevelTable::GetData(10)->appearanceskin, 0);
    // Levels count from 1 by position, not by ID: level 2 is the second row kept, whose ID is 30.
    // Levels 0 and 3 lie just outside the two rows and give nothing.
    EXPECT_EQ(TDLevelTable::GetTDLevel(2)->iD, 30);
    EXPECT_FALSE(TDLevelTable::GetTDLevel(0));
    EXPECT_FALSE(TDLevelTable::GetTDLevel(3));
}

TEST(Table, ReportsAMissingKeyAsLoudlyAsItsTableAsks) {
    const LogCapture log;
    EXPECT_FALSE(TDSocialAdapterTable::GetData("x"));
    EXPECT_FALSE(TDRebornTable::GetDataByRebornCount(1));
    EXPECT_FALSE(TDEventsTable::GetData(1));
    EXPECT_FALSE(TDGuideStepTable::GetData(2));

    // Four lookups failed and two are logged: the first two tables keep quiet, TDEvents logs below
    // an error, and TDGuideStep logs an error.
    EXPECT_THAT(log.lines(), ElementsAre("Can't find key 1 in TDEvents", "Can't find key 2 in TDGuideStep"));
    EXPECT_THAT(log.errors(), ElementsAre("Can't find key 2 in TDGuideStep"));
}

TEST(Table, ABrokenFileFillsAnEmptyTableButNeverReplacesRows) {
    // The row "2" lacks its Level, so parsing stops there: row 1 is kept and row 3 is not reached.
    EXPECT_ANY_THROW(TDRebornTable::Parse(TableText("ID|Level", {"1|1", "2", "3|3"})));
    ASSERT_EQ(TDRebornTable::count(), 1);
    const auto held = TDRebornTable::GetData(1);

    TDRebornTable::Parse(TableText("ID|Level", {"7|4", "8|4"}));
    // Now the table has rows, so the good row 9 ahead of the broken one is not taken either.
    EXPECT_ANY_THROW(TDRebornTable::Parse(TableText("ID|Level", {"9|4", "10"})));

    EXPECT_EQ(TDRebornTable::count(), 2);
    // Rows 7 and 8 both have level 4, and the first in the file is the one found.
    EXPECT_EQ(TDRebornTable::GetDataByRebornCount(4)->iD, 7);
    // A row taken earlier stays readable after the table has replaced its rows.
    EXPECT_EQ(held->level, 1);
}

TEST(Table, TextWhereTheGameComputesWithANumberMustHoldOne) {
    constexpr std::string_view UPGRADES = "ID|Group|Value|Cost";
    // One first level of each kind, and a group that no upgrade reads.
    const auto upgrades = [&](std::string_view row) {
        // The row under test comes first, so it is the first level of its group even where a later
        // row has the same group. Row 6 keeps group 0 supplied when the tested row belongs to
        // another. Group 9 holds words in both columns and must raise no fault.
        return TDUpgradeItemTable::ParseAside(TableText(UPGRADES, {row, "2|1|0.5|20", "3|2|1.5|30", "4|3|60|40",
                                                                   "5|4|0.8|50", "6|0|1|60", "7|9|fast|five"}))
            .Fault();
    };
    // Each row with the column that the game cannot compute with.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"1|0|1|10", ""},       {"1|0|fast|10", "Value"}, {"1|0|1.5|10", "Value"}, {"1|3|2.5|10", "Value"},
        {"1|1|-1|10", "Value"}, {"1|2|inf|10", "Value"},  {"1|0|1|five", "Cost"},  {"1|0|1|-10", "Cost"},
    };
    // Groups 0 and 3 refuse fractions such as 1.5 and 2.5, while 0.5, 1.5 and 0.8 pass in groups
    // 1, 2 and 4. Negative and infinite values are refused, and so is a negative cost. An empty
    // column name stands for a row without fault.
    for (const auto& [row, column] : cases) {
        EXPECT_EQ(upgrades(row),
                  column.empty() ? "" : Format("the {0} of its row 1 is no number that the game can use", column))
            << row;
    }

    constexpr std::string_view ITEMS = "ID|Group|NeedGold|NeedDiamond|GoldCost|ADCost";
    // Item 2 needs neither gold nor diamonds, so the word in its GoldCost is never computed with
    // and does no harm.
    EXPECT_EQ(
        TDWeaponFuritTable::ParseAside(TableText(ITEMS, {"1|1|1|0|0|0", "2|2|0|0|five|2", "3|2|1|1|60|0"})).Fault(),
        "");
    // The same word under an item that needs gold is a fault. Rows are counted from 1, without the
    // heading lines.
    EXPECT_EQ(TDWeaponFuritTable::ParseAside(TableText(ITEMS, {"1|1|1|0|five|0", "2|2|1|0|0|0"})).Fault(),
              "the GoldCost of its row 1 is no number that the game can use");
    // 2147483648 is one more than a signed 32-bit integer can hold.
    EXPECT_EQ(TDWeaponFuritTable::ParseAside(TableText(ITEMS, {"1|1|1|0|0|0", "2|2|1|1|2147483648|0"})).Fault(),
              "the GoldCost of its row 2 is no number that the game can use");
}

TEST(Table, TablesThatShareColumnsDoNotShareRows) {
    const LogCapture log;
    TDGrassAreaCTable::Parse(TableText("ID|Speed", {"1|2.5"}));

    EXPECT_EQ(TDGrassAreaCTable::GetData(1)->speed, 2.5F);
    // Parsing one table must leave the other empty, though their columns are the same.
    EXPECT_EQ(TDGrassAreaTable::count(), 0);
    EXPECT_EQ(TDGrassAreaCTable::metaData().tableName, "grass_area_c");
    EXPECT_TRUE(log.Has("Parse Success TDGrassAreaC"));
}

TEST(Table, GuideStepsComeInFileOrder) {
    TDGuideStepTable::Parse(TableText("Id|GuideID", {"13|1", "21|2", "11|1"}));

    EXPECT_EQ(TDGuideStepTable::GetDataAsGuideID(1).size(), 2U);
    // Guide 1 has the steps 13 and 11 in that order, so 13 is the first although 11 is the smaller
    // ID.
    EXPECT_EQ(TDGuideStepTable::GetGuideFirstStep(1)->id, 13);
    EXPECT_EQ(TDGuideStepTable::GetGuideLastStep(1)->id, 11);
    EXPECT_FALSE(TDGuideStepTable::GetGuideLastStep(3));
}

TEST(Table, ConstantsAreFoundByTheNamesOfAnEnumeration) {
    const LogCapture log;
    // Both rows have Id 1 and both are found, for this table goes by Key and not by Id.
    TDConstTable::Parse(TableText("Id|Key|Value", {"1|Gravity|9.5", "1|Lives|3"}));
    // Comes after Parse, since the names of the enumeration are looked for among the parsed rows.
    TDConstTable::InitArrays<Tuning>();

    EXPECT_EQ(TDConstTable::QueryInt(Tuning::Lives, -1), 3);
    EXPECT_EQ(TDConstTable::QueryFloat(Tuning::Gravity, -1), 9.5F);
    EXPECT_EQ(TDConstTable::QueryString(Tuning::Absent, "none"), "none");
    EXPECT_FALSE(TDConstTable::GetData(-1));
    // The single error is from GetData(-1), so the query for Absent fell back on its default
    // without one.
    EXPECT_THAT(log.errors(), ElementsAre("Can't find key -1 in TDConst"));
}

TEST(Table, AdUnitsDeriveTheirPlatformAndBirthday) {
    const LogCapture log;
    const std::string file = TableText("Id|AdType|AdInterface|AdPlatform|Birthday",
                                       {"a|2|Reward0|AdMob|2000_2_29", "a|0|||", "b|1|Inter0|admob |2000_2",
                                        "c|2|Reward0|other|2000_13_1", "d|2|Reward0|admob|"});
    // Month 13 in row c throws. Row c is held all the same, but row d after it is not read, as the
    // counts below show: a and c make two for Reward0, a and b two for admob.
    EXPECT_THROW(TDAdConfigTable::Parse(file), std::out_of_range);

    EXPECT_TRUE(log.Has("Invaild,  TDConfigTable Id already exists a"));
    EXPECT_EQ(TDAdConfigTable::GetData("a")->adPlatform, "admob");
    EXPECT_EQ(TDAdConfigTable::GetData("a")->GetBirthDayTime(), DateTime(2000, 2, 29));
    // A date of two parts, 2000_2, counts as not set and does not throw.
    EXPECT_FALSE(TDAdConfigTable::GetData("b")->isBirthDayConfiged);
    EXPECT_EQ(TDAdConfigTable::GetAdDataByInterface("Reward0").size(), 2U);
    // Case and outer spaces are dropped from the platform both in the rows and in the name asked
    // for.
    EXPECT_EQ(TDAdConfigTable::GetAdDataByPlatform(" ADMOB ").size(), 2U);
    EXPECT_THAT(TDAdConfigTable::GetAdDataByPlatformAndType("admob", 1), ElementsAre(TDAdConfigTable::GetData("b")));
}

TEST(Table, RemoteSettingsUseTheDefaultOnlyForAMissingKey) {
    TDRemoteConfigTable::Parse(TableText("Id|Value", {"word|abc", "list|30#60#90"}));

    // The key is there but its text is no number, which gives 0 and not the default 7.
    EXPECT_EQ(TDRemoteConfigTable::QueryInt("word", 7), 0);
    EXPECT_EQ(TDRemoteConfigTable::QueryInt("missing", 7), 7);
    EXPECT_THAT(TDRemoteConfigTable::QueryIntList("list", {}), ElementsAre(30, 60, 90));
}

TEST(Table, PromotedApplicationsLeaveOutOurOwnAndPreferTheLanguage) {
    I18Mgr::S()->SetLang("zh_Hans");
    // Rows such as c.name describe the application c and are no applications themselves, so six
    // rows make just two handlers.
    TDAppConfigTable::Parse(TableText(
        "Id|Value", {"com.zeb.game|Android", "b|", "c|Universal", "c.name|Plain", "c.name_zh|Local", "c.desc|Text"}));

    EXPECT_EQ(TDAppConfigTable::GetConfigHandlerList().size(), 2U);
    const auto other = TDAppConfigTable::GetConfigHandler("c");
    EXPECT_THAT(TDAppConfigTable::GetExtensionConfigList(), ElementsAre(other));
    // With one candidate left, the random choice is certain.
    ASSERT_EQ(TDAppConfigTable::GetRandomExtensionConfig(), other);
    // The language zh_Hans prefers the row c.name_zh. The description has no such row and falls
    // back on c.desc, and an icon without any row is empty.
    EXPECT_EQ(other->name(), "Local");
    EXPECT_EQ(other->desc(), "Text");
    EXPECT_EQ(other->icon(), "");

    TDAppConfigTable::Parse(TableText("Id|Value", {}));
    TDAppConfigTable::Reset();
    EXPECT_FALSE(TDAppConfigTable::GetRandomExtensionConfig());
}

TEST(Table, ASchemeHeaderAnswersAColumnsTypeByName) {
    const DataStreamReader reader(TableText({"key|speed", "int|float", "Id|Speed", "1|2.5"}));
    TDUniversallySchemeHeader header{.fieldTypes = reader.fieldTypes(), .tableName = "grass_area"};
    for (const std::string& column : reader.GetSchemeName()) {
        // The size is read before the insertion, so the columns get 0, 1 and so on in file order.
        header.fieldTypeIndex.emplace(column, std::ssize(header.fieldTypeIndex));
    }

    EXPECT_EQ(header.fieldTypes.at(header.GetFieldTypeIndex("Speed")), DataStreamReader::FieldType::Float);
    // Id really is column 0, the same answer that an unknown name gets, so a caller has to know
    // beforehand that the column exists.
    EXPECT_EQ(header.GetFieldTypeIndex("Id"), 0);
    // Names match exactly, and one that is no column gives 0.
    EXPECT_EQ(header.GetFieldTypeIndex("Missing"), 0);
    EXPECT_EQ(header.GetFieldTypeIndex("speed"), 0);
}

}  // namespace
}  // namespace Zeb
