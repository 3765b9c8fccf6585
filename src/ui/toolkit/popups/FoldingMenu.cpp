/*
 * Gives folding menus their two tweens, each of which first kills those already running on its
 * target.
 */
#include "ui/toolkit/popups/FoldingMenu.h"

#include "engine/tween/Tweens.h"

namespace Zeb {

float FoldingMenu::Slide(Transform& item, Vec3 to, float speed, Callback<> onArrival) {
    // A distance of 100 at speed 200 takes 0.5 seconds; a speed of zero or less gives 0 and avoids
    // the division.
    const float seconds = speed > 0 ? glm::distance(item.localPosition(), to) / speed : 0;
    Tweens::KillAllOf(&item);
    Tweens::MoveLocal(item, to, seconds).Eased(Ease::Linear).WhenDone(std::move(onArrival));
    return seconds;
}

void FoldingMenu::TurnArrow(Image* arrow, float seconds) const {
    if (!arrow) return;
    constexpr Vec3 HALF_TURN{0, 0, 180};
    Tweens::KillAllOf(&arrow->transform());
    Tweens::RotateLocal(arrow->transform(), m_CurrentState == eState::kPop ? HALF_TURN : Vec3(0), seconds)
        .Eased(Ease::Linear);
}

}  // namespace Zeb
