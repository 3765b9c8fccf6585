#pragma once

#include "core/Prelude.h"
#include "engine/widgets/graphics/Graphic.h"

namespace Zeb {

/// On each of a row of siblings: the earlier it stands among them, the fainter it is.
class AlphaGradient final : public Component {
public:
    static void Describe(Fields<AlphaGradient>& fields) {
        fields.Add("m_Target", &AlphaGradient::m_Target);
        fields.Add("m_MaxStep", &AlphaGradient::m_MaxStep);
    }

private:
    static constexpr float FAINTEST = 0.2F;

    void Awake() override {
        if (!m_Target) m_Target = GetComponent<Graphic>();
    }

    void Update() override {
        if (!m_Target || !object().parent()) return;
        const auto count = static_cast<float>(object().parent()->childCount());
        const float fromEnd = count - static_cast<float>(object().siblingIndex());
        m_Target->SetAlpha(std::clamp(1 - std::min(m_MaxStep, 1 / count) * fromEnd, FAINTEST, 1.0F));
    }

    Handle<Graphic> m_Target;
    float m_MaxStep = 0.2F;
};

}  // namespace Zeb
