#pragma once

#include "core/Prelude.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Ease.h"

namespace Zeb {

/// Turns a card of two pages over, and back again at the next call.
class FlipAnim final : public Component {
public:
    static void Describe(Fields<FlipAnim>& fields);

    /// Each page takes `duration` for its half of the turn.
    void FlipPage(Ease ease = Ease::OutQuad, float duration = 0.3F);

private:
    Handle<Transform> m_FrontPage;
    Handle<Transform> m_BackPage;
};

}  // namespace Zeb
