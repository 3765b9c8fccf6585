/*
 * Drives buttons, scroll views, toggles and input fields through simulated pointer and key input.
 * Tests build widgets from a template, send presses, drags or taps at screen positions and run
 * frames so that the controls can react. The fixture counts the clicks of the buttons it finds,
 * and reading the count resets it, so that one step does not leak into the next.
 */
#include "engine/widgets/Canvas.h"
#include "engine/widgets/WidgetFixture.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/controls/InputField.h"
#include "engine/widgets/controls/ScrollView.h"
#include "engine/widgets/controls/Toggle.h"
#include "engine/widgets/events/GraphicRaycaster.h"
#include "engine/widgets/events/Pointer.h"
#include "engine/widgets/text/Text.h"

namespace Zeb::Testing {
namespace {

using testing::ElementsAre;

// The button has no image of its own: the pointer hits its child's, which reaches 10 units beyond
// it, and the button above receives the click. The cover starts inactive and is fully transparent.
constexpr std::string_view BUTTON_UNDER_COVER = R"(
    {"name": "Ok", "rect": {"size": 100}, "components": {"Button": {}},
     "children": [{"components": {"Image": {"hitPadding": 10}}}]},
    {"name": "Cover", "active": false, "components": {"Canvas": {}, "GraphicRaycaster": {}, "Image": {"color": "#00000000"}}})";

// Rows of 1400 in a view of 400 leave 1000 to scroll. Far starts 500 below the top and is masked
// at first, while Near is in view.
constexpr std::string_view LIST = R"(
    {"name": "List", "rect": {"size": 400}, "components": {"Image": {}, "Mask": {}, "ScrollView": {"content": "Rows"}},
     "children": [{"name": "Rows", "rect": {"top": 0, "height": 1400, "pivot": [0, 1]}, "children": [
         {"name": "Near", "rect": {"top": 200, "size": 100}, "components": {"Image": {}, "Button": {}}},
         {"name": "Far", "rect": {"top": 500, "size": 100}, "components": {"Image": {}, "Button": {}}}]}]})";

class PointerTest : public WidgetFixture {
protected:
    // Hides the fixture's Build to count clicks too. Buttons added after this call are not
    // counted.
    void Build(std::string_view children) {
        WidgetFixture::Build(children);
        for (Button* button : m_Canvas->GetComponentsInChildren<Button>()) button->onClick += [this] { ++m_Clicks; };
    }

    int TakeClicks() { return std::exchange(m_Clicks, 0); }
    int ClicksFromTap(std::string_view path) {
        Tap(At(path));
        return TakeClicks();
    }
    // How far the rows have moved up: 0 at the top of the list and 1000 at its end.
    float Scrolled() const { return Get<RectTransform>("List/Rows").anchoredPosition().y; }

private:
    int m_Clicks = 0;
};

TEST_F(PointerTest, AClickIsAPressAndAReleaseOnTheSameButton) {
    Build(BUTTON_UNDER_COVER);
    // The button ends 50 from its centre and its hit area 60, so 58 is inside thanks to the
    // padding and 62 is outside.
    const Vec2 edge = CenterOf(At("Ok")) + Vec2(58, 0);
    const Vec2 outside = edge + Vec2(4, 0);
    for (const auto& [down, up, clicks] : {std::tuple{edge, edge, 1}, {edge, outside, 0}, {outside, edge, 0}}) {
        PressAt(down);
        MovePointerTo(up);
        ReleasePointer();
        EXPECT_EQ(TakeClicks(), clicks);
    }

    PressAt(edge);
    Input::PostCancel();
    ReleasePointer();
    EXPECT_EQ(TakeClicks(), 0);

    // All four changes are queued before a frame runs. They must not merge into one state, or the
    // quick double click would be lost.
    for (const bool down : {true, false, true, false}) Input::PostPointerButton(down);
    RunFrames(2);
    EXPECT_EQ(TakeClicks(), 2);
}

TEST_F(PointerTest, WhatIsOnTopTakesThePointerIfItsRaycasterIsOn) {
    Build(BUTTON_UNDER_COVER);
    At("Cover").SetActive(true);
    EXPECT_EQ(ClicksFromTap("Ok"), 0);

    auto& raycaster = Get<GraphicRaycaster>("Cover");
    raycaster.SetEnabled(false);
    EXPECT_EQ(ClicksFromTap("Ok"), 1);
    std::vector<SceneObject*> hits;
    // A disabled raycaster gets no pointer events but still answers when asked directly.
    raycaster.Raycast(CenterOf(At("Ok")), hits);
    EXPECT_THAT(hits, ElementsAre(&At("Cover")));

    raycaster.SetEnabled(true);
    // The button's own canvas lifts it above the cover. It needs a raycaster as well, because the
    // one it used before does not serve the new canvas.
    auto& lift = At("Ok").AddComponent<Canvas>();
    lift.SetOverrideSorting(true);
    lift.SetSortingOrder(1);
    At("Ok").AddComponent<GraphicRaycaster>();
    EXPECT_EQ(ClicksFromTap("Ok"), 1);

    Get<Button>("Ok").SetInteractable(false);
    EXPECT_EQ(ClicksFromTap("Ok"), 0);
}

TEST_F(PointerTest, ATapThatDestroysItsButtonWasStillOverTheUI) {
    Build(BUTTON_UNDER_COVER);
    std::vector<bool> overUI;
    Pointer::onTouchUp() = [&](const Gesture& gesture) { overUI.push_back(gesture.isOverUI); };
    // Taken before the taps, since the first one destroys the button.
    const Vec2 middle = CenterOf(At("Ok"));
    Get<Button>("Ok").onClick += [&] { DestroyNow(&At("Ok")); };
    TapAt(middle);
    TapAt(middle);
    // The first release still counts as over the UI although its click removed what was there. The
    // second finds nothing.
    EXPECT_THAT(overUI, ElementsAre(true, false));
}

TEST_F(PointerTest, AButtonPressedByCodeLetsGoWithThePointer) {
    Build(BUTTON_UNDER_COVER);
    // The pointer is held down away from the button, so the release below does not happen over it
    // either.
    PressAt({1, 1});
    Pointer::SendDown(At("Ok"));
    RunFor(1);
    EXPECT_LT(Get<Button>("Ok").pressScale(), 1);
    ReleasePointer();
    RunFor(1);
    EXPECT_EQ(Get<Button>("Ok").pressScale(), 1);
}

TEST_F(PointerTest, ADragFromAButtonInAListScrollsAndDoesNotClick) {
    Build(LIST);
    EXPECT_EQ(ClicksFromTap("List/Rows/Far"), 0);
    // Five pixels are too short for a drag, so this is still a click.
    Drag(At("List/Rows/Near"), {0, 5});
    EXPECT_EQ(TakeClicks(), 1);

    float reported = -1;
    Get<ScrollView>("List").onValueChanged += [&](Vec2 position) { reported = position.y; };
    Drag(At("List/Rows/Near"), {30, 200});
    RunFor(1);
    EXPECT_EQ(TakeClicks(), 0);
    EXPECT_NEAR(Scrolled(), 200, 0.5);
    // The position runs from 1 at the top to 0 at the end: 1 - 200 / 1000.
    EXPECT_NEAR(reported, 0.8, 0.001);
    EXPECT_EQ(Get<RectTransform>("List/Rows").anchoredPosition().x, 0);
    // Far is now 300 below the top of the view and no longer masked.
    EXPECT_EQ(ClicksFromTap("List/Rows/Far"), 1);
}

TEST_F(PointerTest, AListCoastsStretchesAndTakesTheWheel) {
    Build(LIST);
    auto& list = Get<ScrollView>("List");
    Flick(list.object(), {0, 100});
    RunFor(0.3);
    // Pressing catches the coasting list, which must then stay exactly where it was caught.
    PressAt(CenterOf(list.object()));
    const float caught = Scrolled();
    ReleasePointer();
    RunFor(1);
    EXPECT_GT(caught, 200);
    EXPECT_EQ(Scrolled(), caught);

    list.SetVerticalNormalizedPosition(0);
    EXPECT_EQ(Scrolled(), 1000);
    Flick(list.object(), {0, 180});
    // Past the end the list follows the finger just in part, so a pull of 180 moves it by less
    // than 100. It springs back once let go.
    EXPECT_THAT(Scrolled(), testing::AllOf(testing::Gt(1020), testing::Lt(1100)));
    RunFor(1);
    EXPECT_EQ(Scrolled(), 1000);

    TurnWheel(list.object(), 2);
    RunFor(1);
    // Two notches take it 220 back towards the top.
    EXPECT_NEAR(Scrolled(), 780, 0.1);

    // Rows that all fit go back to the top.
    list.content()->SetSize({400, 150});
    RunFor(1);
    EXPECT_EQ(Scrolled(), 0);
    EXPECT_EQ(list.verticalNormalizedPosition(), 1);
}

TEST_F(PointerTest, OneToggleOfAGroupIsOn) {
    Build(R"({"name": "A", "rect": {"size": 50}, "components": {"Image": {}, "Toggle": {"group": "..", "isOn": true}}},
             {"name": "B", "rect": {"size": 50, "x": 60}, "children": [{"name": "Tick"}],
              "components": {"Image": {}, "Toggle": {"group": "..", "checkmark": "Tick"}}},
             {"name": "Free", "rect": {"size": 50, "x": 120}, "components": {"Image": {}, "Toggle": {}}})");
    std::vector<std::string> changes;
    for (const char* name : {"A", "B", "Free"}) {
        // The name is copied into the callback because the loop variable is gone when the taps
        // come.
        Get<Toggle>(name).onValueChanged += [&, name](bool on) { changes.push_back(fmt::format("{} {}", name, on)); };
    }
    EXPECT_FALSE(At("B/Tick").activeSelf());
    for (const char* name : {"Free", "B", "B", "Free"}) Tap(At(name));
    // The old toggle of the group reports before the new one. The second tap on B changes nothing,
    // as a group keeps one toggle on, while Free stands in no group and can be switched off.
    EXPECT_THAT(changes, ElementsAre("Free true", "A false", "B true", "Free false"));
    EXPECT_TRUE(At("B/Tick").activeSelf());
}

TEST_F(PointerTest, AnInputFieldEditsWholeCharactersWhileFocused) {
    Build(R"({"name": "Name", "rect": {"size": 200}, "components": {"Image": {}, "InputField": {"label": "Label"}},
              "children": [{"name": "Label", "components": {"Text": {}}}]})");
    auto& field = Get<InputField>("Name");
    field.SetText("a水");
    TypeText("ignored");
    Tap(field.object());
    TypeText("果z");
    // From "a水果z", Left and Backspace remove 果. After Home, Backspace has nothing before the caret
    // to remove, and Delete takes the a.
    for (const Key key : {Key::Left, Key::Backspace, Key::Home, Key::Backspace, Key::Delete}) TapKey(key);
    // Tapping elsewhere takes the focus away, so the text typed next does not arrive.
    TapAt({1, 1});
    TypeText("ignored");
    EXPECT_EQ(field.text(), "水z");
    EXPECT_EQ(Get<Text>("Name/Label").text(), "水z");
}

}  // namespace
}  // namespace Zeb::Testing
