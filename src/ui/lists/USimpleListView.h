#pragma once

#include "ui/lists/IUListView.h"

namespace Zeb {

/// Where the cells lie across a list.
ZEB_ENUM(Alignment, Left, Mid, Right, Top, Bottom);

/// A list of one column, or of one row.
class USimpleListView : public IUListView {
public:
    static void Describe(Fields<USimpleListView>& fields);

    void HideNonuseableItems() override { HideItemsFrom(GetCurrentShowItemNum()); }

protected:
    /// Centres a list that is too short to fill the view, if it has a viewport to do that with.
    void AdjustViewportSize(Vec2 contentSize) override;
    int GetMaxShowItemNum() const override;
    Vec2 GetContentSize() const override { return ContentSizeFor(GetDataCount()); }
    Vec2 GetItemAnchorPos(int index) const override;
    int GetStartIndex() const override { return FirstIndexInView(1); }

private:
    Alignment m_Alignment = Alignment::Left;
};

}  // namespace Zeb
