#include "ui/lists/UGridListView.h"

#include "engine/system/EngineLog.h"

namespace Zeb {

void UGridListView::Describe(Fields<UGridListView>& fields) {
    fields.Inherit<IUListView>();
    fields.Add("m_MaxRow", &UGridListView::m_MaxRow);
    fields.Add("m_MaxCol", &UGridListView::m_MaxCol);
}

void UGridListView::Init() {
    IUListView::Init();
    const glm::ivec2 fitting(m_ScrollRectSize / pitch());
    m_NumPerRow = m_MaxRow > 0 ? m_MaxRow : fitting.x;
    m_NumPerColumn = m_MaxCol > 0 ? m_MaxCol : fitting.y;
    if (m_NumPerRow <= 0 || m_NumPerColumn <= 0) {
        EngineLog::Error("ScrollRect size is too small to contain even one item");
    }
}

int UGridListView::GetMaxShowItemNum() const {
    // A line may be half in view at either end.
    return cellsPerLine() * (static_cast<int>(Along(m_ScrollRectSize) / Along(m_ItemSize)) + 2);
}

Vec2 UGridListView::GetContentSize() const {
    return ContentSizeFor((GetDataCount() + cellsPerLine() - 1) / cellsPerLine());
}

Vec2 UGridListView::GetItemAnchorPos(int index) const {
    const int line = index / cellsPerLine();
    const int place = index % cellsPerLine();
    return m_Padding + (isVertical() ? CellCenter(place, line) : CellCenter(line, place));
}

}  // namespace Zeb
