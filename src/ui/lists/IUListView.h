#pragma once

#include <vector>

#include "core/Run.h"
#include "ui/lists/ScrollSnap.h"

namespace Zeb {

/// Fills a cell, given by its root, with the row of that index.
using CellRenderer = Run<RectTransform*, int>;

/// A list of any length in a scroll view, with objects only for the rows in view. Its owner sets a renderer and then
/// the number of rows; a derived class supplies the geometry.
class IUListView : public Widget, public ClickHandler {
public:
    static void Describe(Fields<IUListView>& fields);

    void SetCellRenderer(CellRenderer renderer) { m_CellRenderer = std::move(renderer); }
    /// Renders all the rows in view anew, so call it whenever the data changes.
    void SetDataCount(int count);
    virtual int GetDataCount() const { return m_LstCount; }
    /// Sizes the content and renders only the rows that have no cell yet.
    void ForceUpdateList();

    int GetCurrentShowItemNum() const;
    /// Null while that row is out of view.
    RectTransform* GetCellRootByIndex(int index) const;

    Vec2 normalizedPosition() const { return scrollRect().normalizedPosition(); }
    /// Sets the vertical normalised position, which counts from the bottom, to that index's share of the rows.
    void Jump2Index(int index);

    // Snapping to rows, by normalised position.
    void Move2Target(float fraction) { m_Snap.MoveTo(fraction); }
    void MoveToTarget(float fraction) { Move2Target(fraction); }
    void MoveByIndex(int index) { Move2Target(static_cast<float>(index) * cellPrecent()); }
    void Move2Next() { m_Snap.MoveBy(1); }
    void Move2Pre() { m_Snap.MoveBy(-1); }
    float cellPrecent() const { return m_Snap.cellPrecent(); }
    bool autoAdjustPosition() const { return m_IsAutoAdjustPosition; }
    void setAutoAdjustPosition(bool snaps) { m_IsAutoAdjustPosition = snaps; }
    /// A ListViewDragBinding beside the scroll view calls these.
    void OnBeginDrag(const PointerEvent& /*event*/) { m_Snap.Stop(); }
    void OnEndDrag(const PointerEvent& event);

    void OnPointerClick(const PointerEvent& event) override;

    /// Plain items beside the recycled cells, for an owner that places them itself.
    SceneObject& GetItemGameObject(SceneObject& parent, int index);
    virtual void HideNonuseableItems() = 0;

protected:
    virtual void Init();
    virtual void AdjustViewportSize(Vec2 /*contentSize*/) {}
    virtual void OnClick(int /*index*/) {}
    virtual void OnProgress(float /*progress*/) {}

    virtual int GetMaxShowItemNum() const = 0;
    virtual Vec2 GetContentSize() const = 0;
    /// The middle of a cell, from the middle of the content.
    virtual Vec2 GetItemAnchorPos(int index) const = 0;
    virtual int GetStartIndex() const = 0;
    virtual Vec2 GetItemSize(int /*index*/) const { return m_ItemSize; }

    // For the layouts. A line is a row of a vertical list, or a column of a horizontal one.
    bool isVertical() const { return m_Layout == Layout::Vertical; }
    /// The part of a vector along the direction of scrolling.
    float Along(Vec2 value) const { return isVertical() ? value.y : value.x; }
    /// From one cell to the next.
    Vec2 pitch() const { return m_ItemSize + m_Spacing; }
    Vec2 ContentSizeFor(int lineCount) const;
    int FirstIndexInView(int cellsPerLine) const;
    /// The middle of the cell in that column and row, before the padding.
    Vec2 CellCenter(int column, int row) const;
    void HideItemsFrom(int first);

    Vec2 m_Padding{0};
    Handle<RectTransform> m_ViewPort;
    Vec2 m_ScrollRectSize{0};
    Vec2 m_ItemSize{0};

private:
    static constexpr int NO_ROW = -1;

    struct CellHandler {
        Handle<RectTransform> root;
        int dataIndex = NO_ROW;

        void UpdatePosition(Vec2 position) const;
    };

    ScrollView& scrollRect() const { return *(m_ScrollRect ? m_ScrollRect : Handle(GetComponent<ScrollView>())); }
    void InitContent();
    void OnValueChanged();
    void RefreshListView();
    CellHandler& TakeFreeCell();
    SceneObject& NewItem(SceneObject& parent) const;

    Handle<SceneObject> m_ItemPrefab;
    Layout m_Layout = Layout::Vertical;
    Vec2 m_Spacing{0};
    bool m_NeedMask = false;
    Handle<ScrollView> m_ScrollRect;
    Handle<RectTransform> m_Content;
    bool m_IsAutoAdjustPosition = false;

    bool m_Initialized = false;
    int m_LastStartInex = NO_ROW;
    int m_LstCount = 0;
    std::vector<CellHandler> m_CellHandlerList;
    std::vector<Handle<SceneObject>> m_LstItems;
    CellRenderer m_CellRenderer;
    ScrollSnap m_Snap;
};

/// On a scroll view's object: lets a list hear of its drags, which it needs for snapping.
class ListViewDragBinding final : public Component, public DragHandler {
public:
    static void Describe(Fields<ListViewDragBinding>& fields);

    void OnBeginDrag(const PointerEvent& event) override { m_ListView->OnBeginDrag(event); }
    void OnEndDrag(const PointerEvent& event) override { m_ListView->OnEndDrag(event); }

private:
    Handle<IUListView> m_ListView;
};

}  // namespace Zeb
