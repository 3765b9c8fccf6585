/*
 * Draws frames to the window or into a texture that is read back. DrawToWindow and CaptureScreen
 * share DrawFrame and differ in the surface they pass, while Capture draws a single camera without
 * the overlay. These paths start with BeginFrame, which hands out one shared painter and restarts
 * the statistics.
 */
#include "engine/render/Graphics.h"

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"
#include "engine/render/Window.h"
#include "engine/render/gl/Painter.h"

namespace Zeb::Engine::Graphics {
namespace {

Statistics s_Statistics;

Painter& BeginFrame() {
    // Built on the first frame rather than at program start, and kept for later ones. It is given
    // s_Statistics itself, so the counts are reset in place.
    static Painter painter(s_Statistics);
    s_Statistics = {};
    return painter;
}

Surface WholeOf(const RenderTexture& texture) {
    return {&texture, {0, 0, texture.width(), texture.height()}};
}

void DrawFrame(const Surface& screen) {
    Painter& painter = BeginFrame();
    const std::vector<Camera*> cameras = Camera::All();
    // Textures first, since the screen may show them.
    for (const Camera* camera : cameras) {
        if (camera->targetTexture()) {
            painter.Clear(WholeOf(*camera->targetTexture()), {0, 0, 0, 0});
            painter.DrawCamera(*camera, WholeOf(*camera->targetTexture()));
        }
    }
    // Cleared once, ahead of the cameras, so that a later camera can leave an earlier one's
    // picture standing.
    painter.Clear(screen, {0, 0, 0, 1});
    for (const Camera* camera : cameras) {
        if (!camera->targetTexture()) {
            painter.DrawCamera(*camera, screen);
        }
    }
    painter.DrawOverlay(screen);
    Program::ReleaseCompiler();
}

}  // namespace

void DrawToWindow() {
    DrawFrame({nullptr, Window::Get().screenArea()});
    Window::Get().Present();
}

ImageData CaptureScreen() {
    const RenderTexture target(Screen::width(), Screen::height());
    DrawFrame(WholeOf(target));
    return target.ReadPixels();
}

ImageData Capture(const Camera& camera) {
    // Whole pixels: the conversion drops any fraction.
    const glm::ivec2 size = camera.pixelSize();
    const RenderTexture target(size.x, size.y);
    Painter& painter = BeginFrame();
    painter.Clear(WholeOf(target), {0, 0, 0, 0});
    painter.DrawCamera(camera, WholeOf(target));
    Program::ReleaseCompiler();
    return target.ReadPixels();
}

const Statistics& statistics() {
    return s_Statistics;
}

}  // namespace Zeb::Engine::Graphics
