#pragma once

#include "core/Prelude.h"
#include "engine/widgets/controls/Button.h"

namespace Zeb {

/// Base of the menus that a button unfolds (pops) and folds (pulls).
class FoldingMenu : public Component {
public:
    enum class eState { kNone, kPull, kPop };

    eState currentState() const { return m_CurrentState; }

    virtual void Pop() = 0;
    virtual void Pull() = 0;
    void OnClickSelf() { m_CurrentState == eState::kPop ? Pull() : Pop(); }

protected:
    /// Units a second.
    static constexpr float DEFAULT_SPEED = 200;

    /// Moves an item at an even speed, in place of whatever it was doing. Returns how long that takes.
    static float Slide(Transform& item, Vec3 to, float speed, Callback<> onArrival = {});
    /// Turns an arrow, if there is one, to suit the state.
    void TurnArrow(Image* arrow, float seconds) const;

    eState m_CurrentState = eState::kNone;
};

}  // namespace Zeb
