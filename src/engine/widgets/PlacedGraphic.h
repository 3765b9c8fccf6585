#pragma once

#include <optional>
#include <vector>

#include "engine/system/Math.h"

namespace Zeb::Engine {

class Canvas;
class Graphic;

/// A graphic with all that it inherits from the objects above it. Drawing and ray casts both work from these, so what
/// is on top for the eye is on top for the pointer.
struct PlacedGraphic {
    Graphic* graphic = nullptr;
    /// The nearest one.
    const Canvas* canvas = nullptr;
    int sortingOrder = 0;
    float alpha = 1;
    bool blocksRaycasts = true;
    /// In screen pixels.
    std::optional<Rect> clip;
    /// How a pressed control distorts it in the world. Only drawing heeds this: a button keeps its reach as it gives.
    std::optional<Mat4> squeeze;

    /// The enabled graphics of an outermost canvas, parents before children.
    static std::vector<PlacedGraphic> AllOn(const Canvas& root);
};

}  // namespace Zeb::Engine
