#pragma once

#include "core/Prelude.h"
#include "engine/render/Renderer.h"
#include "engine/widgets/Canvas.h"

namespace Zeb {

/// Keeps a renderer, such as a particle effect inside a panel, at a fixed distance above a canvas.
class SortingOrderObserver final : public Component {
public:
    static void Describe(Fields<SortingOrderObserver>& fields) {
        fields.Add("m_TargetCanvas", &SortingOrderObserver::m_TargetCanvas);
        fields.Add("m_OrderOffset", &SortingOrderObserver::m_OrderOffset);
        fields.Add("m_Renderer", &SortingOrderObserver::m_Renderer);
    }

    void OnSortingOrderUpdate() {
        if (m_Renderer && m_TargetCanvas) m_Renderer->SetSortingOrder(m_TargetCanvas->sortingOrder() + m_OrderOffset);
    }

private:
    Handle<Canvas> m_TargetCanvas;
    int m_OrderOffset = 0;
    Handle<Renderer> m_Renderer;
};

}  // namespace Zeb
