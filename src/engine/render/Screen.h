#pragma once

#include "engine/system/Math.h"

/// The portrait area that the game draws in. Its points are pixels from the bottom left. The main loop keeps it in
/// step with the window; without a window it is 720 by 1280.
namespace Zeb::Engine::Screen {

int width();
int height();
Vec2 size();

/// Pixels to the inch. Whatever its size, the screen counts as a phone 360 density-independent units wide, so that
/// what is measured in those units keeps its share of it.
float dpi();

void SetSize(int width, int height);

}  // namespace Zeb::Engine::Screen
