#pragma once

#include "core/Prelude.h"
#include "engine/widgets/controls/ScrollView.h"

namespace Zeb {

/// Keeps a scroll view from staying beyond its ends.
class ScrollRectProtect final : public Component {
public:
    static void Describe(Fields<ScrollRectProtect>& fields) { fields.Add("m_Rect", &ScrollRectProtect::m_Rect); }

private:
    void Awake() override {
        if (!m_Rect) m_Rect = GetComponent<ScrollView>();
    }

    void Update() override {
        if (!m_Rect) return;
        const Vec2 position = m_Rect->normalizedPosition();
        const Vec2 clamped = glm::clamp(position, 0.0F, 1.0F);
        // Any write would stop the view from coasting.
        if (clamped != position) m_Rect->SetNormalizedPosition(clamped);
    }

    Handle<ScrollView> m_Rect;
};

}  // namespace Zeb
