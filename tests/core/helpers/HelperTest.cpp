/*
 * Pins down how loosely the helpers read text and what they answer when they cannot. Numbers that
 * cannot be read become zero rather than an error, so callers get no sign of a bad text. The path
 * tests cover names, folders and joining, where backslashes become slashes.
 */
#include <tuple>

#include <gmock/gmock.h>

#include "core/helpers/Helper.h"
#include "core/helpers/PathHelper.h"

namespace Zeb::Helper {
namespace {

using testing::ElementsAre;

TEST(HelperTest, ReadsNumbersAndGivesZeroForBadText) {
    EXPECT_EQ(String2Int(" +42\t"), 42);
    EXPECT_EQ(String2Int("-2147483648"), INT32_MIN);
    EXPECT_EQ(String2Int64("99999999999"), 99999999999);
    // The third text is too large for 32 bits and gives zero rather than a clipped value.
    for (const char* text : {"", "4.2", "99999999999", "1,000", "+-1", "- 1", "7x"})
        EXPECT_EQ(String2Int(text), 0) << text;

    // Commas may group digits before the point but not after it, and a value beyond the range of
    // float, such as 1e99, counts as bad.
    const std::pair<const char*, float> floats[] = {{"1.5e2", 150}, {" -.5 ", -0.5f}, {"1,000.25", 1000.25f},
                                                    {"3.", 3},      {"1.2,5", 0},     {"nan", 0},
                                                    {"-inf", 0},    {"1e99", 0},      {"1.5f", 0},
                                                    {"", 0}};
    for (const auto& [text, value] : floats) EXPECT_EQ(String2Float(text), value) << text;
}

TEST(HelperTest, ReadsBooleans) {
    // Positive numbers count as true, and so does the word itself in either case, with spaces
    // around it allowed.
    for (const char* text : {"1", "2", " TRUE ", "true"}) EXPECT_TRUE(String2Bool(text)) << text;
    for (const char* text : {"", "0", "-1", "yes", "False"}) EXPECT_FALSE(String2Bool(text)) << text;
}

TEST(HelperTest, ReadsListsAndVectors) {
    // The comma alone separates here, so the second argument is a set of characters and not one
    // separator; the empty place reads as 0.
    EXPECT_THAT(String2ListInt("1,,3", ",;"), ElementsAre(1, 0, 3));
    EXPECT_THAT(String2ListFloat("", ","), ElementsAre());
    // Empty text gives one zero here, but an empty list above.
    EXPECT_THAT(String2IntArray("", "_"), ElementsAre(0));
    EXPECT_EQ(String2Vector3("1|2", '|'), Vec3(1, 2, 0));
    EXPECT_EQ(String2Vector2("1.5,2,3,4"), Vec2(1.5f, 2));
    EXPECT_EQ(String2Vector2(""), Vec2(0, 0));
}

TEST(HelperTest, KnowsTheExactSpellingsOfAnEmptyCell) {
    for (const char* text : {"", "-1", "null", "Null", "NULL"}) EXPECT_FALSE(IsConfigStringValid(text)) << text;
    for (const char* text : {"nULL", " -1", "0"}) EXPECT_TRUE(IsConfigStringValid(text)) << text;
}

TEST(HelperTest, CountsSecondsFromYearOne) {
    constexpr int64_t SECONDS_PER_YEAR = 31'556'952;
    // These are mean Gregorian years; a count from 1970 would give far less than 2000.
    EXPECT_THAT(GetCurrentTimeSecond() / SECONDS_PER_YEAR, testing::AllOf(testing::Gt(2000), testing::Lt(2200)));
}

TEST(PathHelperTest, TurnsPathsIntoNamesAndFolders) {
    const std::pair<const char*, const char*> cases[] = {{"Textures/Icons/Gold.png", "Gold"},
                                                         {"/Home", "/Home"},
                                                         {"Assets/my.folder/Item", "my"},
                                                         {".hidden", ".hidden"}};
    // The dot in my.folder ends the third name, so the result is my and not Item.
    for (const auto& [path, name] : cases) EXPECT_EQ(PathHelper::FullAssetPath2Name(path), name);
    EXPECT_EQ(PathHelper::GetFolderPath("/a/b/../c/d.txt"), "/a/c/");
}

TEST(PathHelperTest, JoinsWithOneSlashWhicheverSeparatorTheSubPathUses) {
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"/data/", "Photos\\", "/data/Photos/"},
        {"/data", "Photos\\", "/data/Photos/"},
        {"/data/", "/cache/", "/data/cache/"},
        {"/data/", "Res\\config/a.txt", "/data/Res/config/a.txt"},
        {"", "a\\b", "a/b"},
        {"/data/", "", "/data/"},
    };
    for (const auto& [folder, subPath, joined] : cases) {
        EXPECT_EQ(PathHelper::Join(folder, subPath), joined) << folder << " + " << subPath;
    }
}

}  // namespace
}  // namespace Zeb::Helper
