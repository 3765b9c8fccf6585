/*
 * Tests visual effects mostly by their result on the screen: a test builds objects from JSON, runs
 * frames, captures the picture and looks at its red channel. Graphics that are black or clipped
 * away count as dark, so lit columns show where an effect reaches. The last test needs no pixels;
 * it swaps meshes from a resource type registered here and counts loads and loaders.
 */
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Images.h"
#include "engine/render/Sprite.h"
#include "resources/loading/ResFactory.h"
#include "ui/UIFixture.h"
#include "ui/toolkit/effects/MeshUpdater.h"
#include "ui/toolkit/effects/SetFlowLight.h"
#include "ui/toolkit/effects/SwitchAnimShaderEffect.h"
#include "ui/toolkit/effects/WaterWaveEffect.h"

namespace Zeb::Testing {
namespace {

class EffectTest : public UIFixture {
protected:
    EffectTest() { ui.uiCamera().SetClear(CameraClear::Color); }

    static int RedAt(int x, int y) { return Images::PixelAt(Graphics::CaptureScreen(), x, y).r; }

    /// The columns of one row of the screen in which there is some red.
    static std::vector<int> LitColumns(int y) {
        const ImageData screen = Graphics::CaptureScreen();
        std::vector<int> columns;
        for (int x = 0; x < 720; ++x) {
            // Red up to 20 counts as dark, which keeps faint edges out of the measured widths.
            if (Images::PixelAt(screen, x, y).r > 20) columns.push_back(x);
        }
        return columns;
    }
};

TEST_F(EffectTest, TheFlowLightCrossesItsOwnSpriteWhereverThatIsInTheAtlas) {
    Build(R"({"name": "Disc", "rect": {"size": [400, 400]}, "components": {
        "Image": {"sprite": "Sprites/Disc", "color": "#000000"},
        "SetFlowLight": {"skewRadio": 1.5, "littleWidth": 0, "stepSpeed": 2.5}}})");
    auto& light = Get<SetFlowLight>("Disc");
    // The 1.5 from the JSON reads back as 1, so the skew is limited to 1.
    EXPECT_EQ(light.skewRadio, 1);
    EXPECT_TRUE(LitColumns(640).empty());

    // The disc is black, so the red can come only from the light. At skew 1 the band is a
    // diagonal: (460, 740) lies 100 right and 100 up from the centre and is as bright, while (460,
    // 640), only 100 to the right, is dark.
    RunFrames(59);
    EXPECT_NEAR(RedAt(360, 640), 255 * 0.55, 3);
    EXPECT_NEAR(RedAt(460, 740), 255 * 0.55, 3);
    EXPECT_EQ(RedAt(460, 640), 0);
    const std::size_t narrow = LitColumns(640).size();
    light.largeWidth *= 4;
    RunFrames();
    // Four times the width gives only twice the lit columns in a row, give or take 4.
    EXPECT_NEAR(LitColumns(640).size(), 2 * narrow, 4);

    light.SetEnabled(false);
    EXPECT_TRUE(LitColumns(640).empty());
}

TEST_F(EffectTest, TheRadialFadeClosesFromTheCornersAndOpensAgain) {
    Build(R"({"name": "Iris", "components": {"RawImage": {},
              "SwitchAnimShaderEffect": {"m_Material": "Materials/RadialFade"}}})");
    auto& iris = Get<SwitchAnimShaderEffect>("Iris");
    int finished = 0;
    EXPECT_EQ(RedAt(0, 0), 0);
    iris.FadeIn([&] { ++finished; });
    // Part of the way through, the corner is covered and the centre still open, which proves the
    // direction. After 1.1 seconds in all the centre is covered too.
    RunFor(0.3);
    EXPECT_EQ(RedAt(0, 0), 255);
    EXPECT_EQ(RedAt(360, 640), 0);
    RunFor(0.8);
    EXPECT_EQ(RedAt(360, 640), 255);
    iris.FadeOut([&] { ++finished; });
    RunFor(1.1);
    EXPECT_EQ(RedAt(0, 0), 0);
    EXPECT_EQ(finished, 2);
}

TEST_F(EffectTest, AMaskCutsParticlesOffAtItsEdges) {
    Build(R"({"name": "Window", "rect": {"size": [100, 60], "x": 50}, "components": {"EffectMask": {}},
        "children": [{"components": {"ParticleSystem": {"material": "Materials/ClippedParticle",
            "particles": {"bursts": [{"count": 1}], "speed": 0, "size": 600, "lifetime": 9}}}}]})");
    // The window is 100 by 60 with its centre at (410, 640), so it covers columns 360 to 459 and
    // rows 610 to 670. The particle, 600 in size, would reach far beyond that. Row 660 is
    // therefore lit for exactly 100 columns, and rows 680 and 600 are dark.
    RunFrames(2);
    const std::vector<int> lit = LitColumns(660);
    ASSERT_EQ(lit.size(), 100);
    EXPECT_EQ(lit.front(), 360);
    EXPECT_TRUE(LitColumns(680).empty());
    EXPECT_TRUE(LitColumns(600).empty());
}

TEST_F(EffectTest, TheRippleBendsThePictureOnlyWhereItsRingIs) {
    Build(R"({"rect": {"left": 400}, "components": {"Image": {}}})");
    auto& ripple = ui.uiCamera().object().AddComponent<WaterWaveEffect>();
    // The effect is off while its fields are filled in, so that the shader and the sizes are in
    // place when it is enabled.
    ripple.SetEnabled(false);
    ripple.shader = Shader::Find("WaterWave");
    ripple.waveWidth = 0.1F;
    ripple.totalFactor = 3;
    ripple.SetEnabled(true);
    const auto isBent = [](int fromY) {
        // The picture's left edge is a straight line at column 400, and a shift in either of two
        // rows 30 apart counts as bent. front() needs a lit column in both rows.
        return LitColumns(fromY).front() != 400 || LitColumns(fromY + 30).front() != 400;
    };
    RunFor(0.2);
    EXPECT_TRUE(isBent(680));
    EXPECT_FALSE(isBent(1100));
    // In 1.25 seconds the ring travels from row 680, which is 40 from the centre, to row 1100,
    // which is 460 away, and leaves the first row straight again.
    RunFor(1.05);
    EXPECT_FALSE(isBent(680));
    EXPECT_TRUE(isBent(1100));
    ripple.SetEnabled(false);
    EXPECT_FALSE(isBent(1100));
}

TEST_F(EffectTest, GraphicsAreWarpedFadedAndFlippedThrough) {
    Build(R"({"name": "Warp", "components": {"Image": {}, "AlphaGradient": {},
              "UIMeshModify": {"m_BindPos": [[-100, -100, 0], [0, 100, 0], [0, 100, 0], [100, -100, 0]]}}},
        {"name": "Book", "rect": {"left": 0, "size": [1, 1], "y": 300}, "components": {"Image": {}, "AlphaGradient": {},
              "UIAnim": {"m_Sprites": ["Sprites/Coin", "Sprites/Gift", "Sprites/Star"]}}})");
    // The four bound points form a triangle with a base of 200 and a height of 200, so halfway up
    // it is 100 wide.
    EXPECT_NEAR(LitColumns(640).size(), 100, 2);
    EXPECT_FLOAT_EQ(Get<Image>("Warp").alpha(), 0.6F);
    EXPECT_FLOAT_EQ(Get<Image>("Book").alpha(), 0.8F);
    ASSERT_TRUE(RunUntil([] { return Clock::time() > 1.35; }));
    EXPECT_EQ(Get<Image>("Book").sprite()->name(), "Sprites/Gift");
}

// Counts loads for the whole program run and is never reset, so the test's expected total holds
// only while no other test loads a holder.
int s_HolderLoads = 0;

/// "Holder:X" holds the meshes "X1" and "X2".
class HolderRes final : public PooledRes<HolderRes> {
    bool LoadSync() override {
        ++s_HolderLoads;
        auto holder = std::make_shared<MeshHolder>();
        for (const char number : {'1', '2'}) {
            auto mesh = std::make_shared<Mesh>(MeshData{});
            // Only the last character of the resource name is used: "Holder:A" gives "A1" and
            // "A2".
            mesh->SetName({name().back(), number});
            holder->AddMesh(mesh);
        }
        return BeginLoad() && FinishLoad(holder);
    }
};

TEST_F(EffectTest, MeshesAreSwappedByNameAndTheirLoadersReleased) {
    ResFactory::RegisterResCreate("Holder:", HolderRes::Allocate);
    Build(R"({"name": "Model", "components": {"MeshRenderer": {}, "MeshUpdater": {}}})");
    // Taken before the first swap, so that the comparison at the end shows whether the updater
    // gave back each loader it took.
    const int loaders = ResLoader::activeResLoaderCount();
    auto& updater = Get<MeshUpdater>("Model");
    const auto& renderer = Get<MeshRenderer>("Model");
    // A1 and A2 come from the same holder, so three swaps need only two loads.
    for (const std::string mesh : {"A1", "A2", "B2"}) {
        updater.SetMesh("Holder:" + mesh.substr(0, 1), mesh);
        ASSERT_NE(renderer.mesh(), nullptr);
        EXPECT_EQ(renderer.mesh()->name(), mesh);
    }
    EXPECT_EQ(s_HolderLoads, 2);
    updater.SetMaterial("Resources/Materials/Steel");
    // A holder is no material, so this request leaves the renderer with the steel it had.
    updater.SetMaterial("Holder:B");
    EXPECT_EQ(renderer.sharedMaterial()->name(), "Materials/Steel");

    DestroyNow(&updater);
    RunFrames();
    EXPECT_EQ(ResLoader::activeResLoaderCount(), loaders);
}

}  // namespace
}  // namespace Zeb::Testing
