/*
 * Keeps the drawing area's size in one static value, at least 1 by 1.
 */
#include "engine/render/Screen.h"

namespace Zeb::Engine::Screen {
namespace {

constexpr float WIDTH_IN_INCHES = 2.25F;

glm::ivec2 s_Size{720, 1280};

}  // namespace

int width() {
    return s_Size.x;
}

int height() {
    return s_Size.y;
}

Vec2 size() {
    return s_Size;
}

float dpi() {
    // At 720 pixels wide this gives 720 / 2.25 = 320.
    return size().x / WIDTH_IN_INCHES;
}

void SetSize(int width, int height) {
    s_Size = glm::max(glm::ivec2(width, height), 1);
}

}  // namespace Zeb::Engine::Screen
