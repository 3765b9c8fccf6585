/*
 * Checks how the stored language picks a text file, how texts are looked up and filled in, and how
 * spans of time are written as clock fields or as words. The words come from the language table,
 * so the test for them switches to Chinese and loads the tables first.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/system/Preferences.h"
#include "support/Tables.h"
#include "support/Testing.h"
#include "tables/language/DateFormatHelper.h"
#include "tables/language/I18Mgr.h"
#include "tables/language/TDLanguageTable.h"

namespace Zeb {
namespace {

using namespace Testing;
using namespace DateFormatHelper;

TEST(Language, TheStoredChoicePicksTheFileOrElseTheDefault) {
    // An empty file is enough to have language_tw chosen. The prefix fu, in contrast, ends up with
    // the plain language file.
    ReplaceTableFile("language_tw", "");
    const std::tuple<int, std::string, std::string> cases[] = {
        {-1, "en", "language"},    {41, "tw", "language_tw"}, {13, "fu", "language"},
        {40, "zh", "language_zh"}, {99, "zh", "language_zh"}, {42, "en", "language"},
    };
    for (const auto& [stored, prefix, file] : cases) {
        Preferences::SetInt("lan_key", stored);
        I18Mgr::S()->Init();
        EXPECT_EQ(I18Mgr::S()->langugePrefix(), prefix) << stored;
        EXPECT_EQ(TDLanguageTable::GetLanguageMetaData().tableName, file) << stored;
    }
    // Looks at what the last case, 42, left behind, so the order of the cases matters.
    EXPECT_EQ(I18Mgr::S()->language(), SystemLanguage::English);
}

TEST(Language, TextsAreReadByPositionAndMissingKeysStandIn) {
    // In the raw string \n is a backslash and a letter, which Get must turn into a line feed.
    TDLanguageTable::Parse(TableText("Key|Text|Note", {R"(two|a\nb\n|note)", "greet|Hi {0}{1}|"}));
    // Begins after the parse, whose own lines would otherwise be among those expected below.
    const LogCapture log;

    EXPECT_EQ(TDLanguageTable::Get("two"), "a\nb\n");
    EXPECT_EQ(TDLanguageTable::GetFormat("greet", "Zeb", 2), "Hi Zeb2");
    EXPECT_NO_THROW(TDLanguageTable::GetFormat("greet", "too few"));
    // The key NULL gives an empty text and logs nothing, while another unknown key comes back as
    // itself and is logged.
    EXPECT_EQ(TDLanguageTable::Get("NULL"), "");
    EXPECT_EQ(TDLanguageTable::Get("lost"), "lost");
    EXPECT_THAT(log.lines(), testing::ElementsAre("Can't find key lost in TDLanguage"));

    // Without a second column the keys are still found, with empty texts.
    TDLanguageTable::Parse(TableText("Key", {"a", "b"}));
    EXPECT_EQ(TDLanguageTable::Get("b"), "");
    TDLanguageTable::Parse(std::nullopt);
    EXPECT_EQ(TDLanguageTable::count(), 0);
}

TEST(DateFormat, ClockFields) {
    const std::pair<int, std::string> cases[] = {{90061, "1:01"}, {86400, "1:00"}, {86399, "23:59"}, {3600, "01:00"},
                                                 {3599, "59:59"}, {0, "00:00"},    {-5, "00:-05"}};
    // The two largest units are shown: 90061 seconds are 1 day, 1 hour, 1 minute and 1 second,
    // written 1:01, and 86399 are 23:59 in hours and minutes.
    for (const auto& [seconds, text] : cases) {
        EXPECT_EQ(FormatMaxUnitTimeOutTwo(seconds), text);
    }
    // Hours are not carried over into days.
    EXPECT_EQ(FormatTime(100 * 3600 + 125), "100:02:05");
}

TEST(DateFormat, Words) {
    I18Mgr::S()->SwitchLanguage(SystemLanguage::Chinese);
    LoadStartUpTables();

    // 7300 seconds are 2 hours and 100 seconds, and the rest is dropped.
    EXPECT_EQ(FormatMaxUnitDayOutOne(7300), "2小时");
    EXPECT_EQ(FormatMaxUnitDayOutTwo(5), "0分5秒");
    EXPECT_EQ(FormatColorMaxUnitDayOutTwo(90061), "[a1ee3e]1[-]天[a1ee3e]1[-]小时");
    EXPECT_EQ(FormatColorMaxUnitDayOutTwoEx(3720), "[a1ee3e]1时2分[-]");
    // Units of zero between the days and the seconds are written out, but none ahead of the
    // largest: 59 seconds stand alone.
    EXPECT_EQ(FormatRemainTime(86405), "1天0时0分5秒");
    EXPECT_EQ(FormatRemainTime(59), "59秒");
    const std::pair<int, std::string> days[] = {{1, "今天"},      {2, "明天"},      {11, "十天后"},
                                                {13, "十二天后"}, {21, "二十天后"}, {24, "二三天后"}};
    // Day 1 is today, so day 11 is ten days from now.
    for (const auto& [day, text] : days) {
        EXPECT_EQ(FormatDateDayNum(day), text);
    }
}

}  // namespace
}  // namespace Zeb
