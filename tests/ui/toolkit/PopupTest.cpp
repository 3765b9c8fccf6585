/*
 * Tests popup menus and the placing of popups by the positions their objects reach. The menus are
 * built from JSON with three sub-buttons and a separate arrow button, and are opened by tapping
 * the arrow or by calling the menu directly.
 */
#include "engine/widgets/text/Text.h"
#include "ui/UIFixture.h"
#include "ui/toolkit/popups/PopupMenu.h"
#include "ui/toolkit/popups/PositionAdjuster.h"

namespace Zeb::Testing {
namespace {

class PopupTest : public UIFixture {
protected:
    /// A controller, and the sub-buttons A, B and C, each 40 high.
    void BuildMenu(std::string_view component) {
        // Doubled braces are literal ones in a format string; only the single pairs are filled in.
        // `component` goes in the same way, as a "name": {fields} pair without outer braces.
        const auto item = [](char name) {
            return fmt::format(
                R"({{"name": "{}", "rect": {{"size": [40, 40]}}, "components": {{"Image": {{}}, "Button": {{}}}},
                                   "children": [{{"name": "Text", "components": {{"Text": {{}}}}}}]}})",
                name);
        };
        Build(fmt::format(R"({{"name": "Menu", "components": {{{}}}, "children": [{}, {}, {}]}},
            {{"name": "Arrow", "rect": {{"size": [40, 40]}}, "components": {{"Image": {{}}, "Button": {{}}}}}})",
                          component, item('A'), item('B'), item('C')));
    }
};

TEST_F(PopupTest, AMenuFansOutTheButtonsInUseAndTurnsBackMidway) {
    BuildMenu(R"("PopupMenu": {"m_ContextRoot": ".", "m_ControllerButton": "Arrow", "m_DirImage": "Arrow"})");
    auto& menu = Get<PopupMenu>("Menu");
    int clicks = 0;
    // Adds 10 so that a listener surviving the reset would show up in the count, which must end at
    // 1.
    menu.AddSubButton("Stale", [&] { clicks += 10; });
    menu.ResetSubButtons();
    menu.AddSubButton("One", [&] { ++clicks; });
    menu.AddSubButton("Two", nullptr);
    Tap(At("Arrow"));
    RunFor(0.5);
    // Children are used from the last one back: "One" gets C at 45, "Two" gets B one button height
    // further at 85, and A stays hidden.
    EXPECT_THAT(PositionOf("Menu/C"), IsAt(0, 45));
    EXPECT_THAT(PositionOf("Menu/B"), IsAt(0, 85));
    EXPECT_FALSE(At("Menu/A").activeSelf());
    EXPECT_NEAR(At("Arrow").transform().localEulerAngles().z, 180, 0.1);
    EXPECT_EQ(Get<Text>("Menu/C/Text").text(), "One");
    Tap(At("Menu/C"));
    EXPECT_EQ(clicks, 1);

    menu.Pull();
    // B has come back 20 of its way when the menu is popped again. The broken-off pull must not
    // hide it later, so it is still active a second on.
    RunFor(0.1);
    EXPECT_THAT(PositionOf("Menu/B"), IsAt(0, 65));
    menu.Pop();
    RunFor(1);
    EXPECT_TRUE(At("Menu/B").activeSelf());
    Tap(At("Arrow"));
    RunFor(0.5);
    EXPECT_FALSE(At("Menu/B").activeSelf());
    // Two of the three buttons are in use, so one more fits and the next is refused.
    EXPECT_TRUE(menu.AddSubButton("Three", nullptr));
    EXPECT_FALSE(menu.AddSubButton("Four", nullptr));
}

TEST_F(PopupTest, ReadyMadeMenusAnswerTheirButton) {
    BuildMenu(R"("CustomPopopMeau": {"m_ContextRoot": ".", "m_ControllerButton": "Arrow", "m_Direction": [-1, 0, 0]})");
    Tap(At("Arrow"));
    RunFor(1);
    EXPECT_THAT(PositionOf("Menu/A"), IsAt(-124, 0));

    BuildMenu(R"("PopupAction": {"m_ControlButton": "Arrow",
        "m_PopItemArray": [{"m_ContextRoot": "A", "m_StartPos": [0, 60, 0], "m_EndPos": [80, 60, 0]}]})");
    // The first tap moves the item to its end position and the second brings it back to its start;
    // y stays at 60.
    for (const float x : {80.0F, 0.0F}) {
        Tap(At("Arrow"));
        RunFor(0.6);
        EXPECT_THAT(PositionOf("Menu/A"), IsAt(x, 60));
    }
}

TEST_F(PopupTest, APopupOpensTowardsTheMiddleUnlessItsParentHasNoRoomThere) {
    Build(R"({"name": "Popup", "rect": {"size": [450, 200]}, "components": {"PositionAdjuster": {"m_Root": "."}}})");
    // The middle of the screen is (360, 640) and the popup is 450 by 200. From (600, 1000) it
    // opens left and down, to 600 - 450 = 150 and 1000 - 200 = 800. From (100, 100) it opens right
    // and up. From (400, 1000) opening left would start at -50, so it opens right instead.
    const std::pair<Vec2, Vec2> cornerForPointer[] = {
        {{600, 1000}, {150, 800}}, {{100, 100}, {100, 100}}, {{400, 1000}, {400, 800}}};
    for (const auto& [pointer, bottomLeft] : cornerForPointer) {
        MovePointerTo(pointer);
        Get<PositionAdjuster>("Popup").AdjustPosition();
        RunFor(0.3);
        EXPECT_THAT(Get<RectTransform>("Popup").screenRect().min(), IsAt(bottomLeft.x, bottomLeft.y));
    }
}

}  // namespace
}  // namespace Zeb::Testing
