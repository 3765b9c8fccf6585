#pragma once

#include "engine/system/Names.h"

namespace Zeb::Engine {

// After Linear come the families, each as In, Out and InOut; Easing relies on that order.
// clang-format off
ZEB_ENUM(Ease, Linear,
         InSine, OutSine, InOutSine,
         InQuad, OutQuad, InOutQuad,
         InCubic, OutCubic, InOutCubic,
         InQuart, OutQuart, InOutQuart,
         InQuint, OutQuint, InOutQuint,
         InExpo, OutExpo, InOutExpo,
         InCirc, OutCirc, InOutCirc,
         InElastic, OutElastic, InOutElastic,
         InBack, OutBack, InOutBack,
         InBounce, OutBounce, InOutBounce);
// clang-format on

/// Turns the share of a motion's time that has passed into the share of its way that it has come.
struct Easing {
    Ease ease = Ease::OutQuad;
    /// How far an elastic ease swings (anything up to 1 is its gentlest) and how far a back ease overshoots.
    float amplitude = 1.70158F;
    /// The length of one elastic swing, as a share of the time.
    float period = 0.3F;

    /// Exactly 0 up to 0, and exactly 1 from 1 on.
    double operator()(double time) const;
};

}  // namespace Zeb::Engine
