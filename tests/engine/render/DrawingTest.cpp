/*
 * Draws small scenes, captures the screen and compares single pixels with the expected colours.
 * Where a picture can't tell how it was made, the draw calls or triangles of the latest capture
 * are counted as well. Some tests load a texture from a bundle file and change that file before
 * the first drawing, to see when and from where the pixels are read. Others check shader texts,
 * conversions between screen and world, and image files.
 */
#include "Pictures.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Bundle.h"
#include "engine/render/Atmosphere.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Window.h"
#include "engine/system/Files.h"

namespace Zeb::Testing {
namespace {

/// Red and green below, blue and black above.
ImageData FourColors() {
    return {.width = 2, .height = 2, .pixels{255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 0, 0, 0, 255}};
}

TEST(Drawing, OpaqueThingsGoByDepthAndTheRestByOrderThenDistance) {
    AddFlatCamera();
    // The camera looks down from z 100, so a greater z is nearer. Blue is drawn after the solid
    // squares but lies behind red, whose depth hides it.
    AddSquare("Unlit", {20, 20, 1}, RED);
    AddSquare("Unlit", {20, 20, 0}, GREEN);
    AddSquare("Transparent", {20, 20, 0.5F}, BLUE);

    // The farther green must be drawn first for half of red to blend over it.
    AddSquare("Transparent", {50, 20, 1}, RED.WithAlpha(0.5F));
    AddSquare("Transparent", {50, 20, 0}, GREEN);

    // Blue shows although it is farther: its order puts it last, and the transparent red leaves no
    // depth to hide it.
    AddSquare("Transparent", {80, 20, 0}, BLUE).SetSortingOrder(1);
    AddSquare("Transparent", {80, 20, 1}, RED);

    // A solid thing raised above a widget, as a coin that flies over a panel is.
    AddSquare("Unlit", {20, 80, 0}, GREEN).SetSortingOrder(2);
    AddSquare("Sprite", {20, 80, 0}, RED).SetSortingOrder(1);

    const ImageData picture = Graphics::CaptureScreen();
    EXPECT_TRUE(Shows(picture, 20, 20, RED));
    EXPECT_TRUE(Shows(picture, 50, 20, {0.5F, 0.5F, 0, 1}));
    EXPECT_TRUE(Shows(picture, 80, 20, BLUE));
    EXPECT_TRUE(Shows(picture, 20, 80, GREEN));
}

TEST(Drawing, CamerasStackByDepthAndDrawOnlyWhatIsEnabledInViewAndOnTheirLayers) {
    Camera& top = AddFlatCamera();
    // This camera was made first, so only its depth puts it on top.
    top.SetDepth(1);
    top.SetLayers({5});
    top.SetClear(CameraClear::Nothing);
    AddFlatCamera();
    AddSquare("Unlit", {50, 50, 10}, RED, 60);
    // Green lies behind red, at z 0 against 10. It shows because the upper camera draws later and
    // ignores the depth left by the lower one.
    AddSquare("Unlit", {50, 50, 0}, GREEN).object().SetLayer(5);
    AddSquare("Unlit", {10, 10, 0}, BLUE).object().SetLayer(10);
    AddSquare("Unlit", {90, 10, 0}, BLUE).SetEnabled(false);
    // Its left edge is at 101, just out of view, while the next square starts at 95. The negative
    // scale there turns the corners' winding round, which must not make the square vanish.
    AddSquare("Unlit", {111, 50, 0}, BLUE);
    AddSquare("Unlit", {105, 90, 0}, BLUE).transform().SetLocalScale({-1, 1, 1});

    const ImageData picture = Graphics::CaptureScreen();
    EXPECT_TRUE(Shows(picture, 50, 50, GREEN));
    EXPECT_TRUE(Shows(picture, 25, 50, RED));
    EXPECT_TRUE(Shows(picture, 10, 10, BLACK));
    EXPECT_TRUE(Shows(picture, 90, 10, BLACK));
    EXPECT_TRUE(Shows(picture, 98, 90, BLUE)) << "mirrored, and only partly in view";
    // Two each for red, green and the mirrored square.
    EXPECT_EQ(Graphics::statistics().triangles, 6);
}

TEST(Drawing, LikeMaterialsShareACallUnlessThatWouldChangeThePicture) {
    AddFlatCamera();
    std::vector<MeshRenderer*> labels;
    for (const float x : {20.0F, 50.0F, 80.0F}) {
        AddSquare("Unlit", {x, 80, x}, {x / 100, 0, 0, 1});
        AddSquare("Sprite", {x, 20, 0}, RED);
        labels.push_back(&AddSquare("Transparent", {x, 20, 0}, Color::White(), 10));
    }
    Graphics::CaptureScreen();
    // One call per shader. The unlit squares differ only in the renderer's colour, which does not
    // split a call. Sprites and labels were made in turns, but those at different x do not
    // overlap, so they can be regrouped.
    EXPECT_EQ(Graphics::statistics().drawCalls, 3);

    labels[1]->material().SetColor("_Color", GREEN);
    AddSquare("Sprite", {80, 20, 0}, BLUE, 4);
    const ImageData picture = Graphics::CaptureScreen();
    // A colour set on the material itself costs the green label a call of its own. The blue sprite
    // needs another, as joining the red ones would put it under the white label it covers.
    EXPECT_EQ(Graphics::statistics().drawCalls, 5);
    EXPECT_TRUE(Shows(picture, 20, 20, Color::White()));
    EXPECT_TRUE(Shows(picture, 50, 20, GREEN));
    EXPECT_TRUE(Shows(picture, 80, 20, BLUE));
}

TEST(Drawing, ALitMeshFollowsTheLightAndFadesIntoTheBackdrop) {
    Camera& camera = AddFlatCamera();
    camera.SetOrthographic(false);
    camera.SetClear(CameraClear::Backdrop);
    auto& air = camera.object().AddComponent<Atmosphere>();
    // The cast assigns only the lighting values and leaves the rest of the component alone.
    static_cast<Lighting&>(air) = {.backdropTop = BLUE,
                                   .backdropBottom = GREEN,
                                   .fogStart = 140,
                                   .fogEnd = 160,
                                   .ambient = BLACK,
                                   .keyColor = Color::White(),
                                   .fillColor = BLACK,
                                   .keyDirection = AXIS_X};
    MeshRenderer& square = AddSquare("Lit", {50, 50, 0}, RED);
    square.material().SetFloat("_Gloss", 0);
    const auto middleWhenTurned = [&](float degrees) {
        square.transform().SetEulerAngles({0, degrees, 0});
        return ColorAt(Graphics::CaptureScreen(), 50, 50);
    };
    // The key direction points towards the light. Turned by 60 degrees, the square's normal has an
    // x of 0.87 and catches most of it; turned the other way it faces away.
    EXPECT_GT(middleWhenTurned(60).r, 0.8F);
    EXPECT_LT(middleWhenTurned(-60).r, 0.05F);
    EXPECT_EQ(middleWhenTurned(45).g, 0);
    square.material().SetFloat("_Gloss", 1);
    // At 45 degrees the normal is midway between light and viewer, so the white light is mirrored
    // into the camera and adds the green that red lacks.
    EXPECT_GT(middleWhenTurned(45).g, 0.9F) << "the highlight";

    // Now 180 from the camera and past the fog's end, the square takes on the backdrop's colour,
    // at mid-height an even mix of green and blue. Two of the four triangles are the backdrop's.
    square.transform().SetPosition({50, 50, -80});
    const ImageData picture = Graphics::CaptureScreen();
    EXPECT_EQ(Graphics::statistics().triangles, 4);
    EXPECT_TRUE(Shows(picture, 50, 50, {0, 0.5F, 0.5F, 1}));
    EXPECT_TRUE(Shows(picture, 0, 99, BLUE));
}

class DrawingInto : public testing::TestWithParam<TextureFormat> {};

TEST_P(DrawingInto, ACameraDrawsIntoATextureThatASpriteShowsInTheSameFrame) {
    const auto target = std::make_shared<RenderTexture>(100, 100, true, GetParam());
    AddFlatCamera();
    Camera& studio = AddFlatCamera();
    studio.SetLayers({9});
    studio.SetBackground(BLUE);
    studio.SetTargetTexture(target);
    AddSquare("Unlit", {25, 75, 0}, RED, 50).object().SetLayer(9);
    auto& monitor = SceneObject::Create("Monitor").AddComponent<SpriteRenderer>();
    monitor.SetSprite(std::make_shared<Sprite>(target));
    monitor.transform().SetPosition({20, 20, 0});
    monitor.transform().SetLocalScale(Vec3(40));

    const ImageData picture = Graphics::CaptureScreen();
    // The monitor covers 0 to 40 both ways, so the studio's upper left quarter lands on x 0 to 20
    // and y 20 to 40.
    EXPECT_TRUE(Shows(picture, 10, 30, RED));
    EXPECT_TRUE(Shows(picture, 30, 10, BLUE));
    EXPECT_TRUE(Shows(picture, 45, 45, BLACK));
    EXPECT_EQ(monitor.bounds().size(), Vec3(40, 40, 0));
    EXPECT_EQ(Graphics::Capture(studio).pixels, target->ReadPixels().pixels);
}

INSTANTIATE_TEST_SUITE_P(Drawing, DrawingInto, testing::Values(TextureFormat::Rgba8, TextureFormat::RgbaHalf),
                         [](const testing::TestParamInfo<TextureFormat>& info) {
                             return info.param == TextureFormat::Rgba8 ? "EightBits" : "HalfFloats";
                         });

TEST(Drawing, APostEffectRedrawsThePicture) {
    const auto mirror = Material::Create(std::make_shared<Shader>(R"(property _Gain 1
[fragment]
void main() { oColor = vec4(texture(_MainTex, vec2(1.0 - vUv.x, vUv.y)).rgb * _Gain, 1.0); })"));
    mirror->SetFloat("_Gain", 0.5F);
    AddFlatCamera().SetPostEffect(mirror);
    AddSquare("Unlit", {20, 20, 0}, RED);

    const ImageData picture = Graphics::CaptureScreen();
    // Mirrored from x 20 to 80, at half brightness because the material's gain replaces the
    // default of 1.
    EXPECT_TRUE(Shows(picture, 80, 20, {0.5F, 0, 0, 1}));
    EXPECT_TRUE(Shows(picture, 20, 20, BLACK));
}

TEST(Drawing, ATextureTakesUpdatesBeforeAndAfterItIsFirstDrawn) {
    AddFlatCamera();
    const auto glyphs = Texture::Create(3, 2, TextureFormat::Alpha8);
    // Without blending between texels, each one fills a plain block about 33 wide and 50 high.
    glyphs->SetFilterMode(FilterMode::Point);
    AddSquare("Sprite", {50, 50, 0}, RED, 100).SetTexture(glyphs);
    // Rows run from the bottom up, so this sets the right column to empty below and full above. It
    // has to survive until the first drawing.
    glyphs->Update(2, 0, 1, 2, Bytes{0, 255});
    RunFrames();
    EXPECT_FALSE(Window::Exists()) << "nothing was drawn yet";
    EXPECT_TRUE(Shows(Graphics::CaptureScreen(), 10, 10, BLACK));

    glyphs->Update(0, 0, 1, 2, Bytes{255, 0});
    const ImageData picture = Graphics::CaptureScreen();
    EXPECT_TRUE(Shows(picture, 10, 10, RED));
    EXPECT_TRUE(Shows(picture, 90, 90, RED));
    EXPECT_TRUE(Shows(picture, 10, 90, BLACK));
    // The byte count fits 2 by 1, but column 2 plus a width of 2 goes past the texture's 3.
    EXPECT_THROW(glyphs->Update(2, 0, 2, 1, Bytes(2)), std::out_of_range);
}

/// Red below and blue above, so wide that the driver takes it in several parts.
Bytes TallTexture(Color top) {
    ImageData image{.width = 1024, .height = 300, .maxMipLevel = 0};
    for (int row = 0; row < image.height; ++row) {
        const glm::u8vec4 color = (row < image.height / 2 ? RED : top).ToVec4() * 255.0F;
        for (int column = 0; column < image.width; ++column) {
            // The vector's four components are bytes lying side by side, so they can be copied as
            // one pixel.
            image.pixels.insert(image.pixels.end(), &color.x, &color.x + ImageData::CHANNELS);
        }
    }
    return BundleData{"b", {}, {{"Picture", std::string(AssetKind::TEXTURE), image.Encode()}}}.Encode();
}

/// The tall texture, blue above, in a bundle file of its own that it was loaded from but not yet read.
struct StoredTexture {
    StoredTexture() {
        // A constructor cannot use the ASSERT macros, which return from the function, so the tests
        // check the texture themselves.
        EXPECT_TRUE(Files::WriteSafely(path, AsText(TallTexture(BLUE))));
        texture = std::dynamic_pointer_cast<Texture>(Bundle::LoadFromFile(path)->LoadAsset("Picture"));
    }

    // Declared first because the path is built from it. It is also destroyed last, after the
    // texture has been let go.
    const TemporaryFolder folder;
    const std::string path = folder.path() / "bundle";
    std::shared_ptr<Texture> texture;
};

TEST(Drawing, AStoredTextureIsReadWhenFirstDrawnFromTheFileItWasLoadedFrom) {
    const StoredTexture stored;
    ASSERT_TRUE(stored.texture);
    EXPECT_EQ(stored.texture->width(), 1024);
    // An update replaces the file before the picture is first drawn.
    ASSERT_TRUE(Files::WriteSafely(stored.path, AsText(TallTexture(GREEN))));

    AddFlatCamera();
    AddSquare("Sprite", {50, 50, 0}, Color::White(), 100).SetTexture(stored.texture);
    const ImageData picture = Graphics::CaptureScreen();
    EXPECT_TRUE(Shows(picture, 50, 10, RED));
    // Green here would mean that the path was opened again and the new file read.
    EXPECT_TRUE(Shows(picture, 50, 90, BLUE));
}

TEST(Drawing, AStoredTextureCutShortShowsWhatCouldBeReadAndSaysSo) {
    const StoredTexture stored;
    ASSERT_TRUE(stored.texture);
    // Cut short where it lies, as a failing disk would leave it.
    std::filesystem::resize_file(stored.path, std::filesystem::file_size(stored.path) * 2 / 3);

    const LogCapture log;
    AddFlatCamera();
    AddSquare("Sprite", {50, 50, 0}, Color::White(), 100).SetTexture(stored.texture);
    const ImageData picture = Graphics::CaptureScreen();
    // Screen y 10 shows row 30 of 300, which comes before the cut, and y 90 shows row 270, which
    // comes after it.
    EXPECT_TRUE(Shows(picture, 50, 10, RED));
    EXPECT_TRUE(Shows(picture, 50, 90, BLACK)) << "what is missing is transparent";
    EXPECT_EQ(log.Count("Cannot read all the pixels of the texture Picture"), 1);
}

TEST(Shaders, EveryBuiltInOneCompilesAndEveryMaterialLoads) {
    const LogCapture log;
    int shaders = 0;
    for (const std::string& name : Assets::BuiltInNames()) {
        if (name.starts_with("Shaders/")) {
            const auto shader = Assets::Load<Shader>(name);
            // Finding the shader by its own name must give the same object, so two shaders sharing
            // a name would fail here.
            EXPECT_TRUE(shader && shader->isSupported() && Shader::Find(shader->shaderName()) == shader) << name;
            ++shaders;
        } else if (name.starts_with("Materials/")) {
            EXPECT_TRUE(Assets::Load<Material>(name)) << name;
        }
    }
    // Keeps the test from passing on an empty list of names.
    EXPECT_GT(shaders, 0);
    EXPECT_THAT(log.errors(), testing::IsEmpty());
}

TEST(Shaders, ABrokenOneIsReportedOnceAndDrawsNothing) {
    // Mistakes in the layout are thrown on construction. Bad shader code, as below, is accepted
    // there and only logged when it is drawn.
    for (const char* text : {"blend alpha", "blend sideways\n[fragment]", "property _A 1 2\n[fragment]"}) {
        EXPECT_THROW(Shader{text}, BadDataError) << text;
    }

    const LogCapture log;
    AddFlatCamera();
    AddSquare("Unlit", {50, 50, 0}, RED).material().SetShader(std::make_shared<Shader>("\n[fragment]\nnonsense"));
    // Drawn twice, so that a report repeated with every picture would be counted.
    Graphics::CaptureScreen();
    EXPECT_TRUE(Shows(Graphics::CaptureScreen(), 50, 50, BLACK));
    EXPECT_EQ(log.Count("does not compile"), 1);
}

TEST(Cameras, ConversionsAgreeWithThePictureAndWithEachOther) {
    Camera& camera = AddFlatCamera();
    Screen::SetSize(90, 160);
    camera.transform().SetPosition({30, 40, 120});
    camera.transform().LookAt({0, 0, 0});
    const Vec3 spot{12, -20, 5};
    AddSquare("Sprite", spot, RED, 4);

    for (const bool orthographic : {false, true}) {
        camera.SetOrthographic(orthographic);
        const Vec3 point = camera.WorldToScreenPoint(spot);
        EXPECT_TRUE(Shows(Graphics::CaptureScreen(), static_cast<int>(point.x), static_cast<int>(point.y), RED));
        // The screen point keeps its depth in z, which is what makes the way back exact.
        EXPECT_LT(glm::distance(camera.ScreenToWorldPoint(point), spot), 0.01F);
        const Ray ray = camera.ScreenPointToRay(point);
        EXPECT_LT(glm::distance(ray.PointAt(glm::distance(ray.origin, spot)), spot), 0.01F);
    }
}

TEST(Images, SurviveTheirFilesTheRightWayUp) {
    EXPECT_EQ(Images::Decode(Images::EncodePng(FourColors())).value().pixels, FourColors().pixels);

    AddFlatCamera();
    AddSquare("Unlit", {25, 75, 0}, RED, 50);
    // The crop starts at x 10 and y 20, so red, from y 50 up in the picture, begins at row 30
    // here. An upside-down file would swap the two colours checked.
    const ImageData part = Images::Crop(Graphics::CaptureScreen(), 10, 20, 60, 80);
    const ImageData decoded = Images::Decode(Images::EncodeJpg(part)).value();
    EXPECT_TRUE(Shows(decoded, 10, 70, RED));
    EXPECT_TRUE(Shows(decoded, 10, 5, BLACK));

    Bytes cut = Images::EncodePng(part);
    // Enough for the PNG signature and header, which take 33 bytes, but not for the pixels.
    cut.resize(40);
    EXPECT_FALSE(Images::Decode(cut));
    EXPECT_FALSE(Images::Decode(AsBytes("<html>")));
    EXPECT_THROW(Images::Crop(part, 1, 0, 60, 80), std::out_of_range);
}

}  // namespace
}  // namespace Zeb::Testing
