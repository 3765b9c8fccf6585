/*
 * Checks the recycling list views and the pager that snaps a scroll view to its stops. MakeList
 * builds a list whose renderer records the indices it is asked to draw; a test then drags, flicks
 * or jumps, and compares those indices and the places of the cells. With cells of 100 in a view
 * 450 high, six rows are live at a time.
 */
#include "engine/render/Screen.h"
#include "ui/UIFixture.h"
#include "ui/lists/UGridListView.h"
#include "ui/lists/USimpleListView.h"
#include "ui/toolkit/scroll/ScrollRectAutoAdjustPosition.h"

namespace Zeb::Testing {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class SpyList : public USimpleListView {
public:
    std::vector<int> clicked;
    float progress = -1;

private:
    void OnClick(int index) override { clicked.push_back(index); }
    void OnProgress(float value) override { progress = value; }
};

class ListViewTest : public UIFixture {
protected:
    /// Cells of 100 by 100 in a view of 350 by 450.
    IUListView& MakeList(std::string_view type, std::string_view fields, int count) {
        // The type must be known before Build, since the JSON may name SpyList as a component.
        RegisterComponents<SpyList>();
        Build(fmt::format(R"({{"name": "List", "rect": {{"size": [350, 450]}},
            "components": {{"ScrollView": {{}}, "ListViewDragBinding": {{"m_ListView": "."}},
                           "{}": {{"itemPrefab": "Item", "needMask": true, {}}}}},
            "children": [{{"name": "Item", "active": false, "rect": {{"size": [100, 100]}},
                          "components": {{"IUListItemView": {{}}}}}}]}})",
                          type, fields));
        auto& list = Get<IUListView>("List");
        // The renderer is set before the count, so that the first cells are recorded too.
        list.SetCellRenderer([this](RectTransform*, int index) { m_Rendered.push_back(index); });
        list.SetDataCount(count);
        return list;
    }

    // Hands over the indices drawn since the last call and empties the record, so each check sees
    // new draws alone.
    std::vector<int> Rendered() { return std::exchange(m_Rendered, {}); }
    /// From the top left of the view, y downwards.
    Vec2 CellInView(int index) const {
        const Vec2 center = CenterOf(Handle(Get<IUListView>("List").GetCellRootByIndex(index))->object());
        // Screen y points upwards and is flipped here; adding half the view, 175 by 225, moves the
        // origin from its centre to its corner.
        return (center - CenterOf(At("List"))) * Vec2(1, -1) + Vec2(175, 225);
    }

private:
    std::vector<int> m_Rendered;
};

TEST_F(ListViewTest, TenThousandRowsNeedOnlyTheCellsInView) {
    IUListView& list = MakeList("USimpleListView", R"("layout": "Vertical")", 10'000);
    EXPECT_THAT(Rendered(), ElementsAre(0, 1, 2, 3, 4, 5));
    Drag(At("List"), {0, 90});
    // Row 5 was drawn ahead of need, so showing 90 to 540 asks for nothing new.
    EXPECT_THAT(Rendered(), IsEmpty());
    Drag(At("List"), {0, 160});
    // At 250 the view starts inside row 2. Rows 0 and 1 have given their cells to 6 and 7, and the
    // middle of row 3 is at 350 - 250 = 100.
    EXPECT_THAT(Rendered(), ElementsAre(6, 7));
    EXPECT_EQ(list.GetCellRootByIndex(1), nullptr);
    EXPECT_NEAR(CellInView(3).y, 100, 1);

    for (int flick = 0; flick < 10; ++flick) Flick(At("List"), {0, 400});
    EXPECT_GT(Rendered().back(), 40);
    Get<ScrollView>("List").SetVerticalNormalizedPosition(0);
    RunFrames();
    // Position 0 is the bottom, so the middle of the last row is 50 above the lower edge: 450 -
    // 50.
    EXPECT_NEAR(CellInView(9999).y, 400, 1);
    EXPECT_EQ(At("List/content").childCount(), 6);
}

TEST_F(ListViewTest, ANewCountRendersAgainAndAShortenedListComesBackIntoView) {
    auto& list = static_cast<SpyList&>(MakeList("SpyList", R"("layout": "Vertical")", 100));
    Drag(At("List"), {0, 520});
    Rendered();
    // The count is unchanged, yet setting it makes the live rows draw again.
    list.SetDataCount(100);
    list.ForceUpdateList();
    EXPECT_THAT(Rendered(), ElementsAre(5, 6, 7, 8, 9, 10));

    // Two rows are only 200 high while the list is still scrolled by 520. The wait gives it time
    // to come back to the top.
    list.SetDataCount(2);
    RunFor(2);
    EXPECT_THAT(CellInView(0), IsAt(50, 50));
    EXPECT_THAT(CellInView(1), IsAt(50, 150));

    // An empty list accepts jumps and moves, reports full progress and keeps its cells, switched
    // off.
    list.SetDataCount(0);
    list.Jump2Index(3);
    list.Move2Next();
    EXPECT_EQ(list.progress, 1);
    for (const auto& cell : At("List/content").children()) EXPECT_FALSE(cell->activeSelf());
}

TEST_F(ListViewTest, LayoutsPlaceTheirCells) {
    // Expected values for ten cells: with a gap of 10, row 2 is centred at 2 * 110 + 50 = 270 and
    // the content is 1000 + 9 * 10 high. A padding of -8 in y moves cells down by 8 without
    // changing the content size. Three columns with gaps of 10 take 320 of 350, so cell 4 is the
    // second in the second row and four rows take 460. In the horizontal grid m_MaxCol limits a
    // column to two cells, although four would fit.
    const struct {
        const char* type;
        const char* fields;
        int index;
        Vec2 center;
        Vec2 contentSize;
    } cases[] = {
        {"USimpleListView", R"("alignment": "Right", "spacing": [0, 10])", 2, {300, 270}, {350, 1090}},
        {"USimpleListView", R"("alignment": "Mid", "padding": [5, -8])", 0, {180, 58}, {350, 1000}},
        {"USimpleListView", R"("layout": "Horizontal", "alignment": "Top")", 1, {150, 50}, {1000, 450}},
        {"UGridListView", R"("spacing": [10, 20])", 4, {160, 170}, {350, 460}},
        {"UGridListView", R"("layout": "Horizontal", "m_MaxCol": 2)", 5, {250, 150}, {500, 450}},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.fields);
        MakeList(row.type, row.fields, 10);
        EXPECT_THAT(CellInView(row.index), IsAt(row.center.x, row.center.y));
        EXPECT_EQ(Get<RectTransform>("List/content").size(), row.contentSize);
    }
}

TEST_F(ListViewTest, AGridWithNoRoomComplainsAndGoesOn) {
    // A cell and its gap take 400 of the 350 units.
    MakeList("UGridListView", R"("spacing": [300, 0])", 3);
    EXPECT_TRUE(log.Has("ScrollRect size is too small to contain even one item"));
    EXPECT_THAT(Rendered(), ElementsAre(0, 1, 2));
    // TearDown fails a test that leaves errors in the log.
    log.Clear();
}

TEST_F(ListViewTest, AClickFindsItsRowAtAnyScreenSize) {
    Screen::SetSize(360, 640);
    auto& list = static_cast<SpyList&>(MakeList("SpyList", R"("spacing": [0, 20])", 50));
    Drag(At("List"), {0, 100});
    // Offsets here are in pixels of 2 units each. 24 is 48 units, still inside the half cell of
    // 50; 30 is 60 units, in the gap of 20; 40 is 80 units down, past the gap and in row 4.
    const Vec2 cell = CenterOf(list.GetCellRootByIndex(3)->object());
    TapAt(cell + Vec2(24, 24));
    TapAt(cell + Vec2(0, 30));
    TapAt(cell + Vec2(0, -40));
    EXPECT_THAT(list.clicked, ElementsAre(3, 4));
}

TEST_F(ListViewTest, SnapsAfterADragUnlessAnotherStopsIt) {
    IUListView& list = MakeList("USimpleListView", R"("m_IsAutoAdjustPosition": true)", 11);
    Drag(At("List"), {0, 150});
    RunFor(0.3);
    // Eleven rows give ten steps of 0.1. The drag ends at 1 - 150 / 650 = 0.77, and the nearest
    // step is 0.8.
    EXPECT_NEAR(list.normalizedPosition().y, 0.8, 1e-3);

    list.Move2Target(0);
    // Taking hold of the list during the slide must end it, or the position would go on changing
    // under a resting finger.
    PressAt(CenterOf(At("List")));
    MovePointerTo(CenterOf(At("List")) + Vec2(0, 30));
    const float held = list.normalizedPosition().y;
    RunFor(0.3);
    EXPECT_FLOAT_EQ(list.normalizedPosition().y, held);
}

TEST_F(ListViewTest, PagesSnapWithTheThrowOfADrag) {
    Build(R"({"name": "Pages", "rect": {"size": [400, 400]}, "components": {"Image": {}, "ScrollRectProtect": {},
        "ScrollView": {"content": "Strip", "horizontal": true, "vertical": false},
        "ScrollRectAutoAdjustPosition": {"m_Layout": "Horizontal", "m_ScrollRect": "."}},
        "children": [{"name": "Strip", "rect": {"left": 0, "width": 2000}}]})");
    auto& pager = Get<ScrollRectAutoAdjustPosition>("Pages");
    const auto settled = [&] { return RunFor(0.3), Get<ScrollView>("Pages").horizontalNormalizedPosition(); };
    // Five pages make four steps of 0.25. The drag covers only 100 of 1600 units, nearer to the
    // first page, but its direction decides.
    pager.EnableAutoAdjust(5);
    Drag(At("Pages"), {-100, 0});
    EXPECT_NEAR(settled(), 0.25, 1e-3);
    // Both values lie midway between two stops, 1.5 and 2.5 steps, and go to the even one, step 2.
    for (const float halfway : {0.375F, 0.625F}) {
        pager.Move2Target(halfway);
        EXPECT_NEAR(settled(), 0.5, 1e-3);
    }
    // A single page has no next stop, so the strip stays where it is.
    pager.EnableAutoAdjust(1);
    pager.Move2Next();
    EXPECT_NEAR(settled(), 0.5, 1e-3);

    Get<ScrollView>("Pages").SetHorizontalNormalizedPosition(1.2F);
    RunFrames();
    EXPECT_NEAR(Get<ScrollView>("Pages").horizontalNormalizedPosition(), 1, 1e-4);
}

}  // namespace
}  // namespace Zeb::Testing
