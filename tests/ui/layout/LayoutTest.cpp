/*
 * Checks the helpers that place widgets: conversion between screen and canvas, labels tied to a
 * world point, camera sizing, fitting, centring and child lookup. The tests add a scene camera to
 * the game's UI, and several expected values follow from a canvas 720 units wide.
 */
#include "engine/render/Screen.h"
#include "ui/UIFixture.h"
#include "ui/layout/RectTransformHelper.h"
#include "ui/layout/UIPosition.h"
#include "ui/toolkit/layout/Adjusters.h"
#include "ui/toolkit/layout/UICenterHelper.h"
#include "ui/toolkit/layout/UIFinder.h"
#include "ui/toolkit/layout/WorldUI.h"

namespace Zeb::Testing {
namespace {

using testing::ElementsAre;

class LayoutTest : public UIFixture {
protected:
    LayoutTest() {
        sceneCamera.object().SetTag("MainCamera");
        sceneCamera.transform().SetPosition({3, 0, 10});
    }

    Camera& sceneCamera = SceneObject::Create("Camera").AddComponent<Camera>();
};

TEST_F(LayoutTest, PointsOfTheScreenAndOfTheCanvasAgreeInASmallWindow) {
    Screen::SetSize(360, 640);
    Build(R"({"name": "Mark", "rect": {"size": [360, 640]}})");
    auto& mark = Get<RectTransform>("Mark");
    // The window shows 2 canvas units per pixel. The point is 90 pixels right of and 160 below the
    // centre (180, 320), so 180 and -320 in units.
    EXPECT_THAT(GameExtensions::GetScreenPosition2UIPosition(sceneCamera, ui.uiCamera(), {270, 160, 0}, mark),
                IsAt(180, -320));
    // The call above has also moved the mark onto the point: it spans half the canvas each way
    // around 0.75 and 0.25.
    EXPECT_THAT(RectTransformHelper::GetRectTransformViewPort(mark), ElementsAre(IsAt(0.5, 0), IsAt(1, 0.5)));
}

TEST_F(LayoutTest, WorldUIFollowsItsPointUntilThatIsWellOutOfView) {
    Build(R"({"name": "Tag", "rect": {"size": [9, 9]},
              "components": {"WorldUIBindPos": {"m_TargetUI": ".", "m_UIOffset": [0, 25, 0]}}})");
    Get<WorldUIBindPos>("Tag").setFollowPosition({3, 0, 0});
    RunFrames(3);
    EXPECT_THAT(PositionOf("Tag"), IsAt(0, 25));

    const float viewWidth = 2 * (sceneCamera.ViewportToWorldPoint({1, 0.5F, 10}).x - 3);
    for (const float viewportX : {1.1F, 1.3F}) {
        // Shifting the camera left by this much puts the point at viewportX. At 1.1 the tag is at
        // (1.1 - 0.5) * 720 = 432; at 1.3 it would be at 576 but is left where it was, until
        // SetDirty below forces the move.
        sceneCamera.transform().SetPosition({3 - (viewportX - 0.5F) * viewWidth, 0, 10});
        RunFrames();
        EXPECT_THAT(PositionOf("Tag"), IsAt(432, 25));
    }
    Get<WorldUIBindPos>("Tag").SetDirty();
    RunFrames();
    EXPECT_THAT(PositionOf("Tag"), IsAt(576, 25));
}

TEST_F(LayoutTest, ACameraKeepsItsReferenceInView) {
    // At 100 pixels a unit, half the reference is 5.4 by 9.6. Height keeps 9.6 unless the
    // reference width would then not fit: 1080 by 2400 needs 5.4 * 2400 / 1080 = 12.
    const std::tuple<const char*, int, int, float> cases[] = {
        {"Height", 1080, 1440, 9.6F}, {"Height", 1080, 2400, 12}, {"Width", 1080, 2400, 12}, {"Width", 540, 960, 9.6F}};
    for (const auto& [mode, width, height, size] : cases) {
        Screen::SetSize(width, height);
        Build(fmt::format(R"({{"name": "Eye", "components": {{"Camera": {{}},
            "CameraSizeAdjuster": {{"m_ReferenceResolution": [1080, 1920], "m_MatchMode": "{}"}}}}}})",
                          mode));
        EXPECT_FLOAT_EQ(Get<Camera>("Eye").orthographicSize(), size) << mode << height;
    }
}

TEST_F(LayoutTest, WidgetsAreSizedAndCentred) {
    Build(R"({"name": "Box", "components": {"RectTransformModify": {}}},
        {"name": "Halo", "components": {"SizeAdjuster": {"m_Target": "Box", "m_Offset": [8, 4]}}},
        {"name": "Icon", "components": {"Image": {"sprite": "Sprites/Coin"}}},
        {"name": "Price", "components": {"Text": {"text": "1234"}}})");
    // The points span -40 to 60 and -20 to 20, so the box is 100 by 40 around (10, 0), and the
    // halo adds its offset to that size.
    Get<RectTransformModify>("Box").SetLocatingPoints(std::vector<Vec3>{{60, 20, 0}, {}, {-40, -20, 0}, {}});
    RunFrames();
    EXPECT_THAT(PositionOf("Box"), IsAt(10, 0));
    EXPECT_THAT(Get<RectTransform>("Halo").size(), IsAt(108, 44));

    UICenterHelper::CenterImageWithText(Get<Image>("Icon"), Get<Text>("Price"), 10);
    // The pair is centred on zero: the icon's left edge is as far out as the text's right edge.
    // The icon's position is its middle, the text's its left end.
    EXPECT_NEAR(PositionOf("Icon").x - Get<Image>("Icon").preferredWidth() / 2,
                -PositionOf("Price").x - Get<Text>("Price").preferredWidth(), 0.01);
}

TEST_F(LayoutTest, TheFinderReportsMissingChildrenOnly) {
    Build(R"({"name": "A", "children": [{"name": "B", "children": [{"active": false, "components": {"Text": {}}}]}]})");
    EXPECT_EQ(UIFinder::Find<Text>(&At("A"), "B"), nullptr);
    EXPECT_EQ(UIFinder::FindInChildChildren<Text>(&At("A"), "B", false), nullptr);
    EXPECT_NE(UIFinder::FindInChildChildren<Text>(&At("A"), "B", true), nullptr);
    // The lookups above fail silently because B exists. Missing names are logged, C once and D
    // twice.
    UIFinder::FindInChild<Text>(&At("A"), "B", "C");
    UIFinder::FindInChildChildren<Text>(&At("A"), "D", true);
    EXPECT_THAT(log.errors(), ElementsAre("Error Not Find Compoment:C", "Error Not Find Obj:D", "Error Not Find:D"));
    log.Clear();
}

}  // namespace
}  // namespace Zeb::Testing
