/*
 * Checks how colour texts are parsed, how a gradient is sampled, and how the palette module
 * behaves without and then with its configuration.
 */
#include "ui/UIFixture.h"
#include "ui/color/ColorModule.h"
#include "ui/color/CommonPalette.h"

namespace Zeb::Testing {
namespace {

TEST(ColorTest, HexTextsAndGradients) {
    using ColorGradientHelper::CalcualteColor;
    constexpr Color RED{1, 0, 0, 1}, GREEN{0, 1, 0, 1}, BLUE{0, 0, 1, 0};
    EXPECT_EQ(CommonPalette::StringToColor("FF8000"), (Color{1, 128 / 255.0F, 0, 1}));
    // Of eight digits the first two are dropped: ab does not become the alpha, which is 1.
    EXPECT_EQ(CommonPalette::StringToColor("abff0000"), RED);
    EXPECT_EQ(CommonPalette::StringToColor(""), Color::Clear());
    for (const char* bad : {"#FF8000", "FF80G0"})
        EXPECT_THROW(CommonPalette::StringToColor(bad), std::invalid_argument);

    const std::vector colors{RED, GREEN, BLUE};
    // Three colours make two spans, so 0.75 is 1.5 spans: halfway from GREEN to BLUE, alpha
    // included.
    EXPECT_EQ(CalcualteColor(colors, 0.75F), (Color{0, 0.5F, 0.5F, 0.5F}));
    EXPECT_EQ(CalcualteColor(colors, -1), RED);
    EXPECT_EQ(CalcualteColor(colors, 7), BLUE);
    EXPECT_EQ(CalcualteColor(std::vector{GREEN}, 0.3F), GREEN);
    // Texts are not blended: 0.99 is 1.98 spans, which still gives the second colour.
    EXPECT_EQ(CalcualteColor(std::vector<std::string>{"FF0000", "00FF00", "0000FF"}, 0.99F), GREEN);
}

TEST(ColorTest, ThePaletteClampsAndIsWhiteWhenMissing) {
    LogCapture log;
    EXPECT_EQ(ColorModule::S()->GetColorByIndex(0), Color::White());
    EXPECT_TRUE(log.Has("Not Find Color Config."));

    StartPanels();
    // The earlier instance was made before StartPanels, so a new one has to pick up the
    // configuration.
    const ColorModule& module = *ColorModule::ResetInstance();
    ASSERT_NE(module.colorConfig(), nullptr);
    EXPECT_EQ(module.GetColorByIndex(-3), module.colorConfig()->Colors.front());
    EXPECT_EQ(module.GetColorByIndex(99), module.GetColor(1));
}

}  // namespace
}  // namespace Zeb::Testing
