#include "ui/lists/USimpleListView.h"

namespace Zeb {

void USimpleListView::Describe(Fields<USimpleListView>& fields) {
    fields.Inherit<IUListView>();
    fields.Add("alignment", &USimpleListView::m_Alignment);
}

void USimpleListView::AdjustViewportSize(Vec2 contentSize) {
    if (m_Alignment != Alignment::Mid || !m_ViewPort) return;
    if (contentSize.x >= m_ScrollRectSize.x && contentSize.y >= m_ScrollRectSize.y) return;
    m_ViewPort->SetSizeDelta(contentSize);
    m_ViewPort->SetAnchoredPosition(contentSize * Vec2(-0.5F, 0.5F));
}

int USimpleListView::GetMaxShowItemNum() const {
    return static_cast<int>(std::ceil(Along(m_ScrollRectSize) / Along(pitch()))) + 1;
}

Vec2 USimpleListView::GetItemAnchorPos(int index) const {
    // A cell of the first column lies at the left, and one of the first row at the top.
    const auto across = [this](Alignment first, Alignment opposite) {
        return m_Alignment == first ? 1.0F : (m_Alignment == opposite ? -1.0F : 0.0F);
    };
    return m_Padding + (isVertical() ? CellCenter(0, index) * Vec2(across(Alignment::Left, Alignment::Right), 1)
                                     : CellCenter(index, 0) * Vec2(1, across(Alignment::Top, Alignment::Bottom)));
}

}  // namespace Zeb
