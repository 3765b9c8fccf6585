#pragma once

#include "engine/system/Math.h"
#include "engine/system/Names.h"

namespace Zeb::Engine {

// Row by row, as on the screen; the layout reckons with that order.
ZEB_ENUM(TextAlign, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight);

/// How a text looks and sits in its box. Lengths are layout units.
struct TextStyle {
    float size = 32;
    TextAlign align = TextAlign::Center;
    bool wrap = false;
    /// Makes the text smaller, down to `minSize`, until it fits its box. Outline and shadow shrink with it.
    bool shrink = true;
    float minSize = 12;
    /// From one line to the next, in ems.
    float lineSpacing = 1.2F;
    /// Whether `<color>` and `<size>` are tags or ordinary text.
    bool richText = true;
    /// At most about a sixth of the size.
    float outline = 0;
    /// How far a copy in the outline's colour lies below the letters.
    float shadow = 0;
    Color outlineColor{0.353F, 0.176F, 0.078F};
};

}  // namespace Zeb::Engine
