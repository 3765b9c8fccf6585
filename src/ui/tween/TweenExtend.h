#pragma once

#include "engine/tween/Tweens.h"
#include "engine/widgets/controls/ScrollView.h"
#include "ui/tween/TransformHandler.h"

/// Tweens of a scroll view's normalised position, and of an angle that may run past a full turn.
namespace Zeb::TweenExtend {

inline Tween DoScrollHorizontal(ScrollView& view, float to, float duration) {
    return Tweens::Property(view, &ScrollView::horizontalNormalizedPosition,
                            &ScrollView::SetHorizontalNormalizedPosition, to, duration);
}

inline Tween DoScrollVertical(ScrollView& view, float to, float duration) {
    return Tweens::Property(view, &ScrollView::verticalNormalizedPosition, &ScrollView::SetVerticalNormalizedPosition,
                            to, duration);
}

inline Tween DoCustomRotate(TransformHandler& handler, float degrees, float duration) {
    return Tweens::Property(handler, &TransformHandler::degreeValue, &TransformHandler::setDegreeValue, degrees,
                            duration);
}

}  // namespace Zeb::TweenExtend
