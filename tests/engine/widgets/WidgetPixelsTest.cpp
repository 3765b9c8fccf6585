/*
 * Draws small widget trees, captures the screen and checks exact colours, either at single points
 * or by counting pixels in the bottom left corner. A test builds its widgets, calls Shoot, and
 * then reads the stored picture through Pixel and Count; after a change it must shoot again, or it
 * reads the old picture. Expected counts follow from the layout, with a tolerance where an edge
 * runs diagonally. Positions count from the bottom left, and the background is black.
 */
#include "engine/render/Graphics.h"
#include "engine/render/Images.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Gui.h"
#include "engine/widgets/WidgetFixture.h"
#include "engine/widgets/graphics/Image.h"
#include "engine/widgets/text/Text.h"
#include "engine/widgets/text/Typeface.h"

namespace Zeb::Testing {
namespace {

// Six upper-case digits without "#", just as Pixel writes them, since the two are compared as
// text. Count puts the "#" in front itself.
constexpr std::string_view BLACK = "000000", WHITE = "FFFFFF", RED = "FF0000", GREEN = "00FF00", BLUE = "0000FF";

class WidgetPixelsTest : public WidgetFixture {
protected:
    void Shoot() { m_Shot = Graphics::CaptureScreen(); }

    std::string Pixel(int x, int y) const {
        const auto pixel = Images::PixelAt(m_Shot, x, y);
        return fmt::format("{:02X}{:02X}{:02X}", pixel.r, pixel.g, pixel.b);
    }

    /// How many pixels of the bottom left 200 by 200 have the colour.
    int Count(std::string_view color) const {
        // Compares red, green and blue exactly and leaves out alpha, so a blended edge pixel
        // counts for neither of its colours. The colour must be one that Parse accepts, as the
        // result is used unchecked.
        const auto wanted = Pack(*Color::Parse("#" + std::string(color)));
        int count = 0;
        for (int i = 0; i < 200 * 200; ++i) {
            count += glm::u8vec3(Images::PixelAt(m_Shot, i % 200, i / 200)) == glm::u8vec3(wanted) ? 1 : 0;
        }
        return count;
    }

    /// 12 by 12, green within a red border of 4.
    static AssetRef<Sprite> FramedSprite() {
        ImageData picture{.width = 12, .height = 12};
        for (int i = 0; i < 12 * 12; ++i) {
            // Splits column and row into thirds of 4 pixels; only the middle third of both is
            // green. Pixel 65 is column 5, row 5, giving 1 and 1: green. Pixel 40 is column 4, row
            // 3, giving 1 and 0: red.
            const bool inner = i % 12 / 4 == 1 && i / 12 / 4 == 1;
            const PackedColor color = inner ? PackedColor(0, 255, 0, 255) : PackedColor(255, 0, 0, 255);
            picture.pixels.insert(picture.pixels.end(), {color.r, color.g, color.b, color.a});
        }
        auto texture = std::make_shared<Texture>(picture);
        // Without smoothing, the stretched sprite keeps a hard line between red and green, which
        // the exact count of green needs.
        texture->SetFilterMode(FilterMode::Point);
        return std::make_shared<Sprite>(texture, SpriteData{.rect = {0, 0, 12, 12}, .border = Vec4(4)});
    }

    ImageData m_Shot;
};

TEST_F(WidgetPixelsTest, LaterWidgetsCoverEarlierOnesUnlessACanvasSortsItself) {
    // Low asks for order 10 but does not override sorting, so at first the order in the tree
    // decides and High covers it.
    Build(R"({"name": "Low", "components": {"Canvas": {"sortingOrder": 10}, "Image": {"color": "#FF0000"}}},
             {"name": "High", "components": {"CanvasGroup": {}}, "children": [{"components": {"Image": {"color": "#0000FF"}}}]})");
    Shoot();
    EXPECT_EQ(Pixel(0, 0), BLUE);
    EXPECT_EQ(Pixel(719, 1279), BLUE);

    Get<CanvasGroup>("High").SetAlpha(0.2F);
    Shoot();
    // One fifth blue over red: 0.8 * 255 = 204 = CC and 0.2 * 255 = 51 = 33.
    EXPECT_EQ(Pixel(9, 9), "CC0033");

    Get<Canvas>("Low").SetOverrideSorting(true);
    Shoot();
    EXPECT_EQ(Pixel(9, 9), RED);

    // The camera draws layer 5 alone, so Low vanishes and High's faint blue lies on the black
    // background.
    At("Low").SetLayer(10);
    Shoot();
    EXPECT_EQ(Pixel(9, 9), "000033");
}

TEST_F(WidgetPixelsTest, MasksCutOffAllButALiftedCanvas) {
    Build(R"({"name": "Outer", "rect": {"left": 0, "bottom": 0, "size": 100}, "components": {"Mask": {}}, "children": [
                 {"name": "Inner", "rect": {"position": [50, 50]}, "components": {"Mask": {}}, "children": [
                     {"name": "Big", "rect": {"inset": -500}, "components": {"Image": {"color": "#FF0000"}}}]}]})");
    Shoot();
    // Outer covers 0 to 100 and Inner, moved by 50, covers 50 to 150 both ways. Big shows only
    // where both masks overlap, from 50 to 100.
    EXPECT_EQ(Count(RED), 50 * 50);
    EXPECT_EQ(Pixel(50, 99), RED);

    At("Outer/Inner/Big").AddComponent<Canvas>().SetOverrideSorting(true);
    Shoot();
    EXPECT_EQ(Count(RED), 200 * 200);
}

TEST_F(WidgetPixelsTest, ImagesSliceFillAndGrey) {
    Build(R"({"name": "W", "rect": {"left": 0, "bottom": 0, "size": 100}, "components": {"Image": {}}})");
    auto& image = Get<Image>("W");
    image.SetFillMethod(FillMethod::Radial);
    image.SetFillAmount(0.375F);
    Shoot();
    // 0.375 of a turn is 135 degrees: one quarter of the square (2500) and half of another (1250).
    // The two points below tell which side is filled.
    EXPECT_NEAR(Count(WHITE), 3750, 50);
    EXPECT_EQ(Pixel(98, 98), WHITE);
    EXPECT_EQ(Pixel(48, 98), BLACK);

    image.SetFillMethod(FillMethod::Horizontal);
    image.SetFillAmount(0.3F);
    Shoot();
    EXPECT_EQ(Count(WHITE), 3000);
    EXPECT_EQ(Pixel(0, 0), WHITE);

    image.SetSprite(FramedSprite());
    Shoot();
    // The fill of 0.3 is still set. The sprite is sliced into the 30 by 100 that remain, not cut
    // off at 30, so borders of 4 on both sides leave 22 by 92, and x = 28 lies in the right
    // border.
    EXPECT_EQ(Count(GREEN), 22 * 92);
    EXPECT_EQ(Pixel(28, 50), RED);

    image.SetMaterial(Material::Create(Shader::Find("UI/ImageGreyShader")));
    Shoot();
    EXPECT_EQ(Pixel(1, 1), RED);
    image.material()->SetFloat("_Toggle", 1);
    Shoot();
    const auto grey = Images::PixelAt(m_Shot, 1, 1);
    EXPECT_NEAR(grey.r, grey.b, 12);

    image.SetSprite(nullptr);
    Shoot();
    // The same image without a sprite was white at the start; under this material it leaves the
    // square black.
    EXPECT_EQ(Count(BLACK), 200 * 200);
}

TEST_F(WidgetPixelsTest, LatinAndChineseLettersHaveTheirShapesAndOutlines) {
    Build(R"({"name": "W", "rect": {"left": 0, "bottom": 0, "size": 200}, "components": {
                 "Text": {"text": "O", "size": 160, "outline": 6, "outlineColor": "#0000FF"}}})");
    // What a line across the middle runs through, without the soft edges.
    const auto crossing = [&] {
        Shoot();
        std::string runs;
        for (int x = 0; x < 200; ++x) {
            const std::string pixel = Pixel(x, 100);
            // A pixel of none of the four colours gives 0 and is skipped, and repeats are folded,
            // so an "O" reads as background, outline, stroke, outline, hole and the same again.
            const char run = pixel == BLACK ? '.' : pixel == BLUE ? '|' : pixel == WHITE ? '#' : pixel == RED ? 'R' : 0;
            if (run != 0 && !runs.ends_with(run)) runs += run;
        }
        return runs;
    };
    EXPECT_EQ(crossing(), ".|#|.|#|.");
    Get<Text>("W").SetText("<color=#FF0000>I</color> I");
    // The colour tag changes the fill of the first letter but not its outline.
    EXPECT_EQ(crossing(), ".|R|.|#|.");
    Get<Text>("W").SetText("川");
    EXPECT_EQ(crossing(), ".|#|.|#|.|#|.");

    // The label finds its glyph again after other texts have filled the atlas.
    for (char32_t code = U'一'; Typeface::Shared().generation() == 0; ++code) Typeface::Shared().Find(code);
    EXPECT_EQ(crossing(), ".|#|.|#|.|#|.");
}

TEST_F(WidgetPixelsTest, AListOfRowsTakesAFewDrawCalls) {
    // An empty first widget, so that each added row can begin with a comma.
    std::string rows = "{}";
    for (int row = 0; row < 10; ++row) {
        rows += fmt::format(R"(, {{"rect": {{"top": {}, "height": 90}}, "components": {{"Image": {{}}}},
            "children": [{{"components": {{"Text": {{"text": "Row", "outline": 3}}}}}}]}})",
                            row * 100);
    }
    Build(rows);
    Shoot();
    // Ten images and ten texts alternate in the tree, so drawing strictly in that order would
    // switch between them at every step. The rows are 90 high and 100 apart and do not overlap, so
    // like can be drawn with like.
    EXPECT_LE(Graphics::statistics().drawCalls, 3);
}

class Collapse final : public MeshModifier {
public:
    void ModifyMesh(WidgetMesh& mesh) override {
        ++calls;
        // Keeps the first triangle alone, which is half of a plain image's rectangle.
        mesh.indices.resize(3);
    }

    int calls = 0;
};

TEST_F(WidgetPixelsTest, AMeshIsModifiedOnceForEachChangeThatIsDrawn) {
    Build(R"({"name": "W", "rect": {"left": 0, "bottom": 0, "size": 100}, "components": {"Image": {}}})");
    Shoot();
    auto& modifier = At("W").AddComponent<Collapse>();
    RunFrames(3);
    // Running frames does not build the mesh; that waits for a shot.
    EXPECT_EQ(modifier.calls, 0);
    Shoot();
    Get<RectTransform>("W").SetAnchoredPosition({80, 80});
    Get<Image>("W").SetColor({1, 0, 0});
    Shoot();
    EXPECT_NEAR(Count(RED), 5000, 60);
    // One call over both shots, although the widget was moved and recoloured between them. The red
    // area is half of 100 by 100, give or take the diagonal edge.
    EXPECT_EQ(modifier.calls, 1);
}

class Greeter final : public Component {
    // Counts y from the top, unlike Pixel: 1080 to 1280 on a screen 1280 high is the bottom 200
    // rows, where Count looks.
    void OnGUI() override { Gui::Label({0, 1080, 200, 200}, "FPS", {.color = {0, 1, 0}, .fontSize = 32}); }
};

TEST_F(WidgetPixelsTest, GuiLabelsLieOverEverythingForOneFrame) {
    Build(R"({"name": "W", "components": {"Image": {}}})");
    auto& greeter = At("W").AddComponent<Greeter>();
    RunFrames();
    Shoot();
    EXPECT_GT(Count(GREEN), 100);
    greeter.SetEnabled(false);
    // A frame must pass without OnGUI before the label is gone from the picture.
    RunFrames();
    Shoot();
    EXPECT_EQ(Count(GREEN), 0);
}

TEST_F(WidgetPixelsTest, AButtonGivesAndSpringsBack) {
    Build(R"({"name": "W", "rect": {"left": 0, "bottom": 0, "size": 100, "pivot": 0},
              "components": {"Image": {}, "Button": {"pressedScale": 0.8}}})");
    PressAt({2, 2});
    Shoot();
    EXPECT_EQ(Count(WHITE), 80 * 80);
    // The square shrinks about its centre to 10 to 90, although its pivot is the corner; about the
    // pivot it would cover 0 to 80 and this pixel would be white. The finger at (2, 2) is then
    // outside what is drawn.
    EXPECT_EQ(Pixel(5, 5), BLACK);
    ReleasePointer();
    RunFor(0.3);
    Shoot();
    EXPECT_EQ(Count(WHITE), 100 * 100);
}

}  // namespace
}  // namespace Zeb::Testing
