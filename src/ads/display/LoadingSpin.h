#pragma once

#include "core/Prelude.h"
#include "engine/tween/Tweens.h"

namespace Zeb {

/// Turns a spinner clockwise, without end.
inline Tween StartLoadingSpin(Transform& spinner) {
    constexpr float SECONDS_PER_TURN = 5;
    return Tweens::Spin(spinner, {0, 0, -360}, SECONDS_PER_TURN).Eased(Ease::Linear).Forever();
}

}  // namespace Zeb
