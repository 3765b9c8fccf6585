/*
 * Builds widgets from JSON templates and checks where they land on the screen, then how text is
 * parsed, wrapped and shrunk to fit. Expected rectangles are in screen pixels from the bottom
 * left, on a screen of 720 by 1280 until a test changes it. The text checks count characters per
 * line or measure the finished mesh, so they do not depend on exact glyph shapes.
 */
#include "engine/widgets/WidgetFixture.h"
#include "engine/widgets/text/Lettering.h"
#include "engine/widgets/text/Text.h"
#include "engine/widgets/text/TextLayout.h"

namespace Zeb::Testing {
namespace {

using LayoutTest = WidgetFixture;

TEST_F(LayoutTest, TemplatesPlaceWidgetsByTheirEdges) {
    // Template and expected x, y, width and height. With "top": 30 and a height of 50, y is 1280 -
    // 30 - 50 = 1200. A null takes back an edge that "inset" has set, which lets "height" decide.
    // In the last case the corner at the screen's centre is the pivot, so a quarter turn swaps the
    // sides and puts the widget to its left.
    const std::pair<const char*, Rect> cases[] = {
        {R"({})", {0, 0, 720, 1280}},
        {R"({"inset": [10, 20], "top": 100})", {10, 20, 700, 1160}},
        {R"({"left": 20, "top": 30, "size": [100, 50]})", {20, 1200, 100, 50}},
        {R"({"right": 20, "bottom": 30, "size": 100, "pivot": [0, 1]})", {600, 30, 100, 100}},
        {R"({"inset": 10, "bottom": null, "height": 70})", {10, 1200, 700, 70}},
        {R"({"bottom": 0, "height": 400})", {0, 0, 720, 400}},
        {R"({"size": [300, 80], "y": -40, "left": null})", {210, 560, 300, 80}},
        {R"({"anchorMin": [0.5, 0], "anchorMax": [1, 0.25], "inset": 10, "pivot": 0})", {370, 10, 340, 300}},
        {R"({"size": [200, 100], "pivot": [0, 0], "rotation": 90})", {260, 640, 100, 200}},
    };
    for (const auto& [rect, wanted] : cases) {
        Build(fmt::format(R"({{"name": "W", "rect": {}}})", rect));
        EXPECT_THAT(Get<RectTransform>("W").screenRect(), IsNearRect(wanted)) << rect;
    }
}

TEST_F(LayoutTest, WidgetsFollowTheScreenAndTheirParents) {
    Build(R"({"name": "Tray", "rect": {"bottom": 0, "height": 400}, "children": [
                 {"name": "Badge", "rect": {"right": 0, "top": 0, "size": 40}}]})");
    auto& badge = Get<RectTransform>("Tray/Badge");
    // Measured from the tray's centre: 360 - 20 across and 200 - 20 up.
    EXPECT_EQ(badge.localPosition(), Vec3(340, 180, 0));

    Get<RectTransform>("Tray").SetSize({600, 200});
    // The tray keeps its centre at (360, 200) and now reaches from 60 to 660 and from 100 to 300,
    // with the badge still in its top right corner.
    EXPECT_THAT(badge.screenRect(), IsNearRect(Rect{620, 260, 40, 40}));

    Screen::SetSize(360, 640);
    RunFrames();
    const Rect halved{310, 130, 20, 20};
    EXPECT_THAT(badge.screenRect(), IsNearRect(halved));
    // This is the badge's top right corner. Local units do not shrink with the screen, so it is
    // still 20 from the centre.
    EXPECT_LT(glm::distance(*badge.ScreenToLocal({330, 150}), Vec2(20, 20)), 0.01F);

    badge.object().SetParent(m_Canvas, Keep::World);
    EXPECT_THAT(badge.screenRect(), IsNearRect(halved));
}

// Wraps the text at the measured width of longestLine and returns the length of each line in
// characters, not bytes.
std::vector<std::size_t> LineLengths(std::string_view text, std::string_view longestLine) {
    const TextLayout layout(ParseRichText(text, 32, true), Lettering::Measure(longestLine, {}).x, 1);
    std::vector<std::size_t> lengths;
    for (const auto& line : layout.lines()) lengths.push_back(line.end - line.begin);
    return lengths;
}

TEST(TextLayoutTest, BreaksLinesWhereAReaderExpects) {
    using testing::ElementsAre;
    // The two spaces at the break belong to neither line.
    EXPECT_THAT(LineLengths("cut the  big fruit", "big fruit"), ElementsAre(7, 9));
    EXPECT_THAT(LineLengths("a\n\nb", "a long line"), ElementsAre(1, 0, 1));
    EXPECT_THAT(LineLengths("mmmmm", "mm"), ElementsAre(2, 2, 1));
    // With no width at all a line still takes one character, so the layout always gets on.
    EXPECT_THAT(LineLengths("mm", ""), ElementsAre(1, 1));
    // A comma never starts a line: it takes the character before it along.
    EXPECT_THAT(LineLengths("切开水果，得金币", "切开水果"), ElementsAre(3, 4, 1));
}

TEST(RichTextTest, TagsNestAndAnythingElseIsText) {
    const auto styled = ParseRichText("a<color=#F78141><size=42>b</size>c</color>d", 30, true);
    ASSERT_EQ(styled.size(), 4U);
    EXPECT_EQ(styled[1].color, PackedColor(0xF7, 0x81, 0x41, 0xFF));
    EXPECT_EQ(styled[1].size, 42);
    EXPECT_EQ(styled[2].color, styled[1].color);
    EXPECT_EQ(styled[2].size, 30);
    EXPECT_FALSE(styled[3].color);

    // A malformed or unmatched tag stays in the text, so there is one styled character for each
    // character typed.
    for (const std::string_view plain : {"1 < 2 > 0", "</size>", "<color=#12>", "<size=>", "<size=9"}) {
        EXPECT_EQ(ParseRichText(plain, 30, true).size(), plain.size()) << plain;
    }
    // Tags do not count towards the two characters, and the closing tag is kept so that the prefix
    // is still balanced.
    EXPECT_EQ(RichTextPrefix("水<size=9>果</size>x", 2), "水<size=9>果</size>");
}

TEST_F(LayoutTest, TextShrinksIntoItsBoxAndKeepsItsPreferredWidth) {
    Build(R"({"name": "Line", "rect": {"size": [150, 60]}, "components": {"Text": {"size": 48}}},
             {"name": "Block", "rect": {"size": [220, 90]}, "components": {"Text": {"size": 48, "wrap": true}}})");
    for (const char* name : {"Line", "Block"}) {
        auto& label = Get<Text>(name);
        label.SetText("Congratulations, you won");
        const Vec3 inked = BoundsOf(label.mesh().vertices).size();
        const Vec2 box = label.rectTransform().size();
        EXPECT_NEAR(inked.x, box.x - 8, 14) << name;
        EXPECT_LE(inked.y, box.y) << name;
        // The preferred width is that of the text before shrinking, so it stays far wider than
        // either box.
        EXPECT_GT(label.preferredWidth(), 400) << name;
    }
}

}  // namespace
}  // namespace Zeb::Testing
