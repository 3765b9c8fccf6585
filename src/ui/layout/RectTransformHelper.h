#pragma once

#include <array>

#include "core/Prelude.h"
#include "engine/widgets/RectTransform.h"

namespace Zeb::RectTransformHelper {

/// A widget's bottom left and top right corners as viewport points of the UI camera.
std::array<Vec2, 2> GetRectTransformViewPort(const RectTransform& widget);

}  // namespace Zeb::RectTransformHelper
