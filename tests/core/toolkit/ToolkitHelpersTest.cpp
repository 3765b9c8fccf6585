/*
 * Checks the toolkit's free helper functions by their results for ordinary and malformed input.
 * Text, angle and argument helpers are fed literals, while the scene helpers work on a small tree
 * of real scene objects. Faults show in three ways, depending on the helper: a logged error, an
 * exception or a plain default.
 */
#include <gmock/gmock.h>

#include "core/toolkit/helpers/ArgumentHelpers.h"
#include "core/toolkit/helpers/SceneHelpers.h"
#include "core/toolkit/helpers/SpaceHelpers.h"
#include "core/toolkit/helpers/TextHelpers.h"
#include "support/Testing.h"

namespace Zeb::Helper {
namespace {

using testing::ElementsAre;
using testing::Pair;

TEST(TextHelpersTest, ReadsColours) {
    const Testing::LogCapture log;
    // Channels are divided by 255, so 51 gives 0.2; a missing blue becomes 0 and a missing alpha
    // 1.
    EXPECT_EQ(String2Color("255|51", '|'), (Color{1, 0.2f, 0, 1}));
    EXPECT_EQ(String2ColorHex("00ff0033"), (Color{0, 1, 0, 0.2f}));
    EXPECT_EQ(String2ColorHex(""), Color::White());
    EXPECT_EQ(String2ColorHex("#000000"), Color::White());
    EXPECT_EQ(log.errors().size(), 1U);
}

TEST(TextHelpersTest, ABadFormatIsLoggedAndReturnedUnchanged) {
    const Testing::LogCapture log;
    // The arguments are split at the semicolon into "a" and "{b". Doubled braces become single
    // ones, and the brace inside an argument is not read as a format.
    EXPECT_EQ(SafeFormat("{{{1}}} {0}", "a;{b"), "{{b} a");
    EXPECT_EQ(SafeFormat("{0} {1}", "a"), "{0} {1}");
    EXPECT_EQ(log.errors().size(), 1U);
}

TEST(TextHelpersTest, TakesTextsApart) {
    // "b" has no equals sign and "c" has two, so both are dropped, while "d" keeps its empty
    // value.
    EXPECT_THAT(GetUrlParmDict("a=1&b&c=2=3&d="), ElementsAre(Pair("a", "1"), Pair("d", "")));
    EXPECT_THROW(GetUrlParmDict("a=1&a=2"), std::invalid_argument);
    EXPECT_EQ(GetFuncName(" Open (a, b )"), "Open");
    EXPECT_THAT(GetFuncParams(" Open (a, b )"), ElementsAre("a", "b"));
    EXPECT_EQ(GetClassName("Panel_#2.json"), "Panel.json");
    EXPECT_EQ(GetFileNameFromPath("a/b\\c.d.png"), "c.d");
    // The dot belongs to the folder; a last part without an extension gives an empty name.
    EXPECT_EQ(GetFileNameFromPath("a.b/c"), "");
    EXPECT_EQ(GetDirFromPath("a\\b\\c.png"), "a/b");
    EXPECT_THROW(GetDirFromPath("c.png"), std::out_of_range);
    EXPECT_EQ(GetCharacterCount("a西é"), 5);
    EXPECT_EQ(FormatAmount(9999) + " " + FormatAmount(10999), "9999 10K");
}

TEST(SpaceHelpersTest, TurnsTheShortWay) {
    // Angles are brought into -180 up to but not including 180: 180 becomes -180, and -550 + 720 =
    // 170.
    EXPECT_EQ(EulerFit({180, -180, -550}), Vec3(-180, -180, 170));
    // From 350 to 10 the short way is +20, so the goal is 370, outside the usual range.
    EXPECT_EQ(GetSmoothEulerDest({350, 10, 0}, {10, 350, 0}), Vec3(370, -10, 0));
}

TEST(ArgumentHelpersTest, ReadsOnlyWhatIsThere) {
    const EventArgs args = NewArgList(EventArgs::Of(true, 7, "8", 1.5f), 1);
    std::vector<int> numbers;
    // The list starts after the skipped true. The text "8" is converted, but 1.5 gives 0, as do
    // the indices -1 and 3.
    for (int index = -1; index <= 3; ++index) numbers.push_back(QueryIntArgs(args, index));
    EXPECT_THAT(numbers, ElementsAre(0, 7, 8, 0, 0));
    EXPECT_TRUE(NewArgList(args, 9).empty());
}

TEST(SceneHelpersTest, SearchesAndChangesWholeTrees) {
    SceneObject& root = SceneObject::Create("Fruit");
    SceneObject& branch = SceneObject::Create("Branch", &root);
    SceneObject& deep = SceneObject::Create("Fruit", &branch);
    SceneObject& shallow = SceneObject::Create("Fruit", &root);
    branch.SetActive(false);
    branch.SetLayer(2);

    // The search goes depth first and passes over the root itself, so deep is found before the
    // nearer shallow, even under an inactive branch.
    EXPECT_EQ(FindChildRecursively(root.transform(), "Fruit"), &deep.transform());
    EXPECT_EQ(FindChildrenRecursively(root.transform(), "Fruit").size(), 3U);
    EXPECT_TRUE(IsMyChild(&root.transform(), &deep.transform()));
    EXPECT_FALSE(IsMyChild(&root.transform(), &root.transform()));

    SwitchLayerRecursively(branch, 7, 0);
    SwitchLayerRecursively(root, 5, 0);
    // branch keeps its layer 2, yet the walk still goes on through it to deep.
    EXPECT_THAT(std::vector({root.layer(), branch.layer(), deep.layer()}), ElementsAre(5, 2, 5));

    SetLocalPosition(shallow.transform(), 1, 2, 3);
    SetParent(&deep, &shallow);
    EXPECT_EQ(deep.transform().position(), Vec3(1, 2, 3));
}

}  // namespace
}  // namespace Zeb::Helper
