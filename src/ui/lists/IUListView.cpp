#include "ui/lists/IUListView.h"

#include <algorithm>

#include "core/LayerDefine.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/graphics/Image.h"
#include "ui/lists/IUListItemView.h"

namespace Zeb {
namespace {

constexpr Vec2 TOP_LEFT{0, 1};
constexpr Vec2 MIDDLE{0.5F};
/// All but unseen: it is there so that the gaps between the cells can be dragged.
constexpr Color MASK_COLOR{0, 0, 0, 5 / 255.0F};
/// How far short of either end a jump stops.
constexpr float JUMP_MARGIN = 0.001F;

}  // namespace

void IUListView::Describe(Fields<IUListView>& fields) {
    fields.Add("itemPrefab", &IUListView::m_ItemPrefab);
    fields.Add("layout", &IUListView::m_Layout);
    fields.Add("padding", &IUListView::m_Padding);
    fields.Add("spacing", &IUListView::m_Spacing);
    fields.Add("needMask", &IUListView::m_NeedMask);
    fields.Add("m_ScrollRect", &IUListView::m_ScrollRect);
    fields.Add("content", &IUListView::m_Content);
    fields.Add("viewPort", &IUListView::m_ViewPort);
    fields.Add("m_IsAutoAdjustPosition", &IUListView::m_IsAutoAdjustPosition);
}

void IUListView::Init() {
    m_ItemSize = Handle(m_ItemPrefab->GetComponent<IUListItemView>())->GetItemSize(NO_ROW);
    ScrollView& view = scrollRect();
    view.onValueChanged += Bind(this, &IUListView::OnValueChanged);
    view.SetVertical(isVertical());
    view.SetHorizontal(!isVertical());
    InitContent();
    view.SetContent(m_Content);
    m_ScrollRectSize = view.rectTransform().size();
    if (m_NeedMask) {
        if (!GetComponent<Graphic>()) object().AddComponent<Image>().SetColor(MASK_COLOR);
        object().GetOrAddComponent<Mask>();
    }
}

void IUListView::InitContent() {
    if (!m_Content) {
        SceneObject& content = SceneObject::Create<RectTransform>("content", &object());
        content.SetLayer(LayerDefine::LAYER_UI);
        m_Content = RectTransform::Of(&content);
    }
    m_Content->SetPivot(TOP_LEFT);
    m_Content->SetAnchors(TOP_LEFT);
    m_Content->SetLocalPosition(Vec3(0));
    m_Content->SetAnchoredPosition(Vec2(0));
    m_Content->SetLocalScale(Vec3(1));
}

void IUListView::SetDataCount(int count) {
    if (!m_Initialized) Init();
    m_Initialized = true;
    m_LstCount = std::max(count, 0);
    m_LastStartInex = NO_ROW;
    m_Snap.Set(&scrollRect(), m_Layout, m_LstCount);
    for (CellHandler& cell : m_CellHandlerList) cell.dataIndex = NO_ROW;
    RefreshListView();
}

void IUListView::ForceUpdateList() {
    if (!m_Initialized) return;
    m_LastStartInex = GetStartIndex();
    RefreshListView();
}

void IUListView::OnValueChanged() {
    if (GetStartIndex() != m_LastStartInex) ForceUpdateList();
}

void IUListView::RefreshListView() {
    const Vec2 size = GetContentSize();
    AdjustViewportSize(size);
    m_Content->SetSizeDelta(size);

    const int start = GetStartIndex();
    const int end = start + GetCurrentShowItemNum();
    for (CellHandler& cell : m_CellHandlerList) {
        if (cell.dataIndex < start || cell.dataIndex >= end) cell.dataIndex = NO_ROW;
    }
    // A renderer may set a new count, so the rows are looked at afresh each time round.
    for (int index = start; index < std::min(end, m_LstCount); ++index) {
        if (GetCellRootByIndex(index)) continue;
        CellHandler& cell = TakeFreeCell();
        cell.dataIndex = index;
        cell.UpdatePosition(GetItemAnchorPos(index));
        m_CellRenderer(cell.root, index);
    }
    for (const CellHandler& cell : m_CellHandlerList) cell.root->object().SetActive(cell.dataIndex != NO_ROW);

    const int startCount = std::max(1, GetDataCount() - GetMaxShowItemNum() + 2);
    OnProgress(Clamp01(static_cast<float>(start + 1) / static_cast<float>(startCount)));
}

IUListView::CellHandler& IUListView::TakeFreeCell() {
    const auto free = std::ranges::find(m_CellHandlerList, NO_ROW, &CellHandler::dataIndex);
    if (free != m_CellHandlerList.end()) return *free;
    return m_CellHandlerList.emplace_back(CellHandler{RectTransform::Of(&NewItem(m_Content->object()))});
}

SceneObject& IUListView::NewItem(SceneObject& parent) const {
    SceneObject& item = Instantiate(*m_ItemPrefab, &parent);
    // The item template lies inactive in its panel, and a copy must have woken before it is filled.
    item.SetActive(true);
    return item;
}

void IUListView::CellHandler::UpdatePosition(Vec2 position) const {
    root->SetAnchors(MIDDLE);
    root->SetPivot(MIDDLE);
    root->SetAnchoredPosition(position);
    root->SetLocalScale(Vec3(1));
}

int IUListView::GetCurrentShowItemNum() const {
    return m_Initialized ? std::min(GetMaxShowItemNum(), m_LstCount - GetStartIndex()) : 0;
}

RectTransform* IUListView::GetCellRootByIndex(int index) const {
    const auto cell = std::ranges::find(m_CellHandlerList, index, &CellHandler::dataIndex);
    return index >= 0 && cell != m_CellHandlerList.end() ? cell->root.get() : nullptr;
}

void IUListView::Jump2Index(int index) {
    if (m_LstCount == 0) return;
    const float share = static_cast<float>(index) / static_cast<float>(m_LstCount);
    scrollRect().SetVerticalNormalizedPosition(std::clamp(share, JUMP_MARGIN, 1 - JUMP_MARGIN));
}

void IUListView::OnEndDrag(const PointerEvent&) {
    if (m_IsAutoAdjustPosition) Move2Target(m_Snap.position());
}

void IUListView::OnPointerClick(const PointerEvent& event) {
    const auto local = m_Initialized ? m_Content->ScreenToLocal(event.position) : std::nullopt;
    if (!local) return;
    const Vec2 point = *local - m_Content->rect().center();
    const int start = GetStartIndex();
    for (int index = start; index < start + GetCurrentShowItemNum(); ++index) {
        const Vec2 distance = glm::abs(point - GetItemAnchorPos(index));
        if (glm::all(glm::lessThanEqual(distance, GetItemSize(index) / 2.0F))) return OnClick(index);
    }
}

Vec2 IUListView::ContentSizeFor(int lineCount) const {
    const float length = lineCount == 0 ? 0 : static_cast<float>(lineCount) * Along(pitch()) - Along(m_Spacing);
    return isVertical() ? Vec2(m_ScrollRectSize.x, length) : Vec2(length, m_ScrollRectSize.y);
}

int IUListView::FirstIndexInView(int cellsPerLine) const {
    const Vec2 scrolled = m_Content->anchoredPosition() * Vec2(-1, 1);
    const int index = cellsPerLine * static_cast<int>(Along(scrolled) / Along(pitch()));
    return index >= 0 && index < m_LstCount ? index : 0;
}

Vec2 IUListView::CellCenter(int column, int row) const {
    const Vec2 spare = (m_Content->size() - m_ItemSize) / 2.0F;
    return (Vec2(column, row) * pitch() - spare) * Vec2(1, -1);
}

SceneObject& IUListView::GetItemGameObject(SceneObject& parent, int index) {
    if (index >= std::ssize(m_LstItems)) return *m_LstItems.emplace_back(&NewItem(parent));
    SceneObject& item = *m_LstItems.at(index);
    item.SetActive(true);
    return item;
}

void IUListView::HideItemsFrom(int first) {
    for (int index = first; index < std::ssize(m_LstItems); ++index) m_LstItems[index]->SetActive(false);
}

void ListViewDragBinding::Describe(Fields<ListViewDragBinding>& fields) {
    fields.Add("m_ListView", &ListViewDragBinding::m_ListView);
}

}  // namespace Zeb
