#pragma once

#include <string>

#include "engine/system/Math.h"

namespace Zeb::Engine {

struct GuiStyle {
    Color color;
    float fontSize = 16;
};

/// Labels for developers, drawn over everything. Call these from OnGUI, in every frame that is to show them.
namespace Gui {

/// `box` is in pixels from the screen's top left, y downwards.
void Label(const Rect& box, std::string text, const GuiStyle& style = {});
/// A label as wide as the screen, below the frame's previous Line.
void Line(std::string text, const GuiStyle& style = {});

/// Forgets the last frame's labels.
void BeginFrame();

}  // namespace Gui
}  // namespace Zeb::Engine
