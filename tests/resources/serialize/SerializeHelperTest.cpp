/*
 * Checks that objects written as JSON, XML or binary come back the same, and that bad input is
 * reported. Sample names its fields in Describe, which both the writers and the readers go by, and
 * Awkward fills it with values that are easily lost on the way. All output goes to the persistent
 * data folder through InDataFolder, so a file written by one call can be read back by path, by
 * stream or by relative path.
 */
#include <sstream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/system/Files.h"
#include "resources/files/FilePath.h"
#include "resources/serialize/SerializeHelper.h"
#include "support/Testing.h"

namespace Zeb {
namespace {

using namespace Testing;
using testing::ElementsAre;

// Describe sets both the names in the file and their order, which the exact JSON test depends on.
// The defaulted comparison takes in every field, with reals compared exactly.
struct Sample {
    static void Describe(Fields<Sample>& fields) {
        fields.Add("m_Count", &Sample::count);
        fields.Add("m_Flag", &Sample::flag);
        fields.Add("m_Reals", &Sample::reals);
        fields.Add("m_Texts", &Sample::texts);
    }
    bool operator==(const Sample&) const = default;

    std::int64_t count = 0;
    bool flag = false;
    std::vector<double> reals;
    std::vector<std::optional<std::string>> texts;
};

Sample Awkward() {
    // The count does not fit in 32 bits, 1e15 and 1e-5 are written with exponents, and the texts
    // include escapes, a character outside the 16-bit range, a lone space and digits that must
    // stay text. The empty text and the absent one must remain distinct.
    return {-5'000'000'000, true, {0, 2.5, 1e15, 1e-5}, {"a\"\\/<\r\n", "é🍉", " ", "12", "", std::nullopt}};
}

std::string InDataFolder(std::string_view name) {
    return FilePath::persistentDataPath4Res() + std::string(name);
}

TEST(SerializeHelper, JsonTextIsExact) {
    Sample sample = Awkward();
    // The sum is 0.30000000000000004 as a double but is written as 0.3. It would not come back
    // equal, so it is added here and not in Awkward.
    sample.reals.push_back(0.1 + 0.2);
    ASSERT_TRUE(SerializeHelper::SerializeJson(InDataFolder("plain"), &sample, false));

    EXPECT_EQ(Files::Read(InDataFolder("plain")),
              R"({"m_Count":-5000000000,"m_Flag":true,"m_Reals":[0.0,2.5,1E+15,1E-05,0.3],)"
              R"("m_Texts":["a\"\\/<\r\n","\u00E9\uD83C\uDF49"," ","12","",null]})");
}

TEST(SerializeHelper, EveryWayOfReadingGivesTheObjectBack) {
    const Sample sample = Awkward();
    ASSERT_TRUE(SerializeHelper::SerializeJson(InDataFolder("json"), &sample, true));
    ASSERT_TRUE(SerializeHelper::SerializeXML(InDataFolder("xml"), &sample));
    std::istringstream stream(Files::Read(InDataFolder("json")).value());

    // All four reads run before the first comparison. The relative path "json" is resolved against
    // the data folder and so names the same file as the full path.
    for (const auto& read : {SerializeHelper::DeserializeJson<Sample>(InDataFolder("json"), true),
                             SerializeHelper::DeserializeJson<Sample>(&stream, true),
                             SerializeHelper::DeserializeJsonRelativePath<Sample>("json", true),
                             SerializeHelper::DeserializeXML<Sample>(InDataFolder("xml"))}) {
        // Compares the object pointed to, and fails on a null result as well.
        EXPECT_THAT(read, testing::Pointee(sample));
    }
}

TEST(SerializeHelper, BadArgumentsAndFilesAreReported) {
    const LogCapture log;
    const Sample sample;
    EXPECT_FALSE(SerializeHelper::SerializeJson("", &sample, true));
    EXPECT_FALSE(SerializeHelper::SerializeBinary(InDataFolder("x"), nullptr));
    EXPECT_FALSE(SerializeHelper::DeserializeJson<Sample>(InDataFolder("missing"), true));
    EXPECT_FALSE(SerializeHelper::DeserializeBinary(InDataFolder("missing")));
    // Four calls but three lines: reading JSON from a missing file returns nothing without a word.
    EXPECT_THAT(log.lines(), ElementsAre("SerializeJson Without Valid Path.", "SerializeBinary obj is Null.",
                                         "DeserializeBinary File Not Exit."));

    // Junk from a stream gives null and a log line, whereas the same call on a junk file, below,
    // throws. Callers that pass a path must be ready for both.
    EXPECT_FALSE(SerializeHelper::DeserializeBinary(std::make_unique<std::istringstream>("junk")));
    EXPECT_TRUE(log.Has("DeserializeBinary Failed!"));
    ASSERT_TRUE(Files::WriteSafely(InDataFolder("junk"), "<Sample"));
    EXPECT_ANY_THROW(SerializeHelper::DeserializeXML<Sample>(InDataFolder("junk")));
    EXPECT_ANY_THROW(SerializeHelper::DeserializeBinary(InDataFolder("junk")));
}

TEST(SerializeHelper, ABinaryFileKeepsNoTailOfTheOlderOne) {
    const auto table =
        SerializeHelper::DeserializeBinary(SourcePath("tests/resources/bundles/bundle-table.bin").string());
    ASSERT_TRUE(table);
    // Fills the file with old content first, so that a writer which did not cut the file to its
    // new length would leave a run of "x" behind.
    ASSERT_TRUE(Files::WriteSafely(InDataFolder("binary"), std::string(100'000, 'x')));

    ASSERT_TRUE(SerializeHelper::SerializeBinary(InDataFolder("binary"), &*table));

    EXPECT_EQ(Files::Read(InDataFolder("binary")), AsText(Nrbf::Write(*table)));
}

}  // namespace
}  // namespace Zeb
