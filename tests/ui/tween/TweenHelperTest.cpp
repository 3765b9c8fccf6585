/*
 * Tests the tween recipes by running them for set times and reading the text, scale, angle or
 * position they have reached. Two tests also check how runs end: by a newer run, with their
 * object, or with a report.
 */
#include "engine/widgets/graphics/Image.h"
#include "engine/widgets/text/Text.h"
#include "ui/UIFixture.h"
#include "ui/toolkit/tween/FlipAnim.h"
#include "ui/tween/TweenExtend.h"
#include "ui/tween/TweenHelper.h"

namespace Zeb::Testing {
namespace {

using TweenHelperTest = UIFixture;

TEST_F(TweenHelperTest, TypesByCharactersNotBytes) {
    Build(R"({"name": "Label", "components": {"Text": {"text": "old"}}})");
    auto& label = Get<Text>("Label");
    EXPECT_FALSE(TweenHelper::DoText(&label, "", 0.5F).isAlive());
    EXPECT_EQ(label.text(), "old");
    TweenHelper::DoText(&label, "水果ab", 0.5F);
    // The time given is for one character, not for the whole text. The two Chinese characters take
    // three bytes each in UTF-8, so typing by bytes would show broken characters in between.
    for (const char* shown : {"", "水", "水果", "水果a", "水果ab"}) {
        EXPECT_EQ(label.text(), shown);
        RunFor(0.5);
    }
}

TEST_F(TweenHelperTest, EndlessRecipesReplaceTheirLastRunAndEndWithTheirObject) {
    Build(R"({"name": "Gift", "scale": 1.3})");
    SceneObject& gift = At("Gift");
    Timeline wiggle, throb;
    // The second round hands in the timelines of the first, which are replaced: two tweens are
    // left, not four. The scale also starts from 1 and not from the object's 1.3.
    for (int call = 0; call < 2; ++call) {
        wiggle = TweenHelper::RotateAnim(gift, wiggle);
        throb = TweenHelper::ScaleShakeAnim(gift, throb);
    }
    EXPECT_EQ(Tweens::Count(), 2);
    EXPECT_EQ(gift.transform().localScale(), Vec3(1));
    RunFor(1.2 + 0.4);
    // Angles read back from 0 to 360, so 350 is a turn of -10 degrees.
    EXPECT_NEAR(gift.transform().localEulerAngles().z, 350, 0.5);
    DestroyNow(&gift);
    RunFrames();
    EXPECT_EQ(Tweens::Count(), 0);
}

TEST_F(TweenHelperTest, APictureGrowsRestsAndShrinksBeforeItReports) {
    Build(R"({"name": "Picture", "scale": 0, "components": {"Image": {}}})");
    bool flag = false;
    // The flag takes the value handed to the callback, so a missing call and a call with false
    // would both fail at the end.
    TweenHelper::DoSpriteScale(
        &Get<Image>("Picture"), [&](bool given) { flag = given; }, true);
    RunFor(2.7);
    EXPECT_EQ(At("Picture").transform().localScale(), Vec3(1));
    EXPECT_FALSE(flag);
    RunFor(1);
    EXPECT_EQ(At("Picture").transform().localScale(), Vec3(0));
    EXPECT_TRUE(flag);
}

TEST_F(TweenHelperTest, TemplatesMoveAndFlipTheirObjects) {
    Build(R"({"name": "Card", "rect": {"size": [9, 9], "x": 40}, "children": [{"name": "Front"}, {"name": "Back"}],
        "components": {"FlipAnim": {"m_FrontPage": "Front", "m_BackPage": "Back"}, "PositionTweenBehaviour": {
            "m_AutoPlayOnStart": true, "m_AutoSyncStartPosition": true, "m_DelayTime": 1, "m_EndPosition": [0, 90, 0]}}})");
    const auto widths = [&] {
        return Vec2(At("Card/Front").transform().localScale().x, At("Card/Back").transform().localScale().x);
    };
    for (const Vec2 turned : {Vec2(0, 1), Vec2(1, 0)}) {
        // Checked at 0 and at 0.8 seconds, both within the tween's delay of 1 second, so the card
        // still rests at its own x of 40. After 1.7 seconds it has arrived.
        EXPECT_THAT(PositionOf("Card"), IsAt(40, 0));
        Get<FlipAnim>("Card").FlipPage();
        RunFor(0.3);
        // Midway through a flip both pages are edge-on, with no width; after that only the other
        // page opens.
        EXPECT_THAT(widths(), IsAt(0, 0));
        RunFor(0.5);
        EXPECT_EQ(widths(), turned);
    }
    RunFor(0.1);
    EXPECT_THAT(PositionOf("Card"), IsAt(0, 90));

    TransformHandler handler(&At("Card"));
    // Complete jumps to the end without running frames, and 450 degrees read back as 450 - 360 =
    // 90.
    TweenExtend::DoCustomRotate(handler, 450, 1).Complete();
    EXPECT_NEAR(At("Card").transform().localEulerAngles().z, 90, 0.01);
}

}  // namespace
}  // namespace Zeb::Testing
