#pragma once

#include "ui/lists/IUListView.h"

namespace Zeb {

/// A list in rows and columns.
class UGridListView : public IUListView {
public:
    static void Describe(Fields<UGridListView>& fields);

    void HideNonuseableItems() override { HideItemsFrom(GetDataCount()); }

protected:
    void Init() override;
    int GetMaxShowItemNum() const override;
    Vec2 GetContentSize() const override;
    Vec2 GetItemAnchorPos(int index) const override;
    int GetStartIndex() const override { return FirstIndexInView(cellsPerLine()); }

private:
    int cellsPerLine() const { return std::max(isVertical() ? m_NumPerRow : m_NumPerColumn, 1); }

    /// How many cells a row, and a column, holds; 0 for as many as fit.
    int m_MaxRow = 0;
    int m_MaxCol = 0;
    int m_NumPerRow = 0;
    int m_NumPerColumn = 0;
};

}  // namespace Zeb
