/*
 * Keeps one counter for each band of sort indices and one for parking places. A request steps its
 * counter on, and a release steps it back only if the value given back is the latest.
 */
#include "ui/panels/UIRoot.h"

#include "engine/render/Camera.h"
#include "engine/widgets/Canvas.h"

namespace Zeb {

void UIRoot::Describe(Fields<UIRoot>& fields) {
    fields.Add("m_PanelRoot", &UIRoot::m_PanelRoot);
    fields.Add("m_HideRoot", &UIRoot::m_HideRoot);
    fields.Add("m_UICamera", &UIRoot::m_UICamera);
    fields.Add("m_RootCanvas", &UIRoot::m_RootCanvas);
}

// The first Auto panel gets 20 and the next 30; the first Top panel gets 10000010.
int UIRoot::RequireNextPanelSortingOrder(PanelType type) {
    switch (type) {
        case PanelType::Bottom: return 0;
        case PanelType::Auto: return m_AutoPanelOrder += ORDER_STEP;
        case PanelType::Top: return m_TopPanelOrder += ORDER_STEP;
    }
    return m_AutoPanelOrder;
}

void UIRoot::ReleasePanelSortingOrder(int sortIndex) {
    // With 20 and 30 in use, releasing 20 changes nothing, while releasing 30 lets the next Auto
    // panel have 30 again.
    if (sortIndex == m_AutoPanelOrder) {
        m_AutoPanelOrder -= ORDER_STEP;
    } else if (sortIndex == m_TopPanelOrder) {
        m_TopPanelOrder -= ORDER_STEP;
    }
}

Vec3 UIRoot::RequireNextFreePos() {
    m_NextFreePos.y += PARKING_STEP;
    return m_NextFreePos;
}

void UIRoot::ReleaseFreePos(Vec3 position) {
    if (position.y == m_NextFreePos.y) m_NextFreePos.y -= PARKING_STEP;
}

}  // namespace Zeb
