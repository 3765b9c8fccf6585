#pragma once

#include "engine/assets/PackedFormats.h"

namespace Zeb::Engine {

class Camera;

/// Draws the scene as it stands. None of this moves time on.
namespace Graphics {

struct Statistics {
    int drawCalls = 0;
    int triangles = 0;
};

/// Draws every enabled camera, then the pass without one, and shows the result in the window.
void DrawToWindow();

/// Draws the same off screen, at the screen's size. Needs no visible window.
ImageData CaptureScreen();
/// What one camera sees by itself, at the size of its target.
ImageData Capture(const Camera& camera);

/// What the last of the calls above took.
const Statistics& statistics();

}  // namespace Graphics
}  // namespace Zeb::Engine
