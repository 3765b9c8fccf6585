#include "engine/render/Window.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <stdexcept>
#include <string_view>
#include <utility>

#include <GLES3/gl3.h>
#include <SDL.h>
#include <fmt/format.h>

#include "engine/render/gl/SdlSurface.h"
#include "engine/system/Device.h"

namespace Zeb::Engine {
namespace {

constexpr glm::ivec2 SHAPE{9, 16};
constexpr glm::ivec2 FIRST_SIZE = SHAPE * 60;
constexpr glm::ivec2 SMALLEST_SIZE = SHAPE * 20;
constexpr int TITLE_BAR_HEIGHT = 48;
constexpr int GPU_SAMPLES = 4;

bool s_Exists = false;

glm::ivec2 FitShapeInto(glm::ivec2 room) {
    const glm::ivec2 fitted{(room.y * SHAPE.x + SHAPE.y / 2) / SHAPE.y, (room.x * SHAPE.y + SHAPE.x / 2) / SHAPE.x};
    return glm::max(glm::min(room, fitted), 1);
}

glm::ivec2 FirstSize() {
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) {
        return FIRST_SIZE;
    }
    const int height = usable.h >= FIRST_SIZE.y ? FIRST_SIZE.y : usable.h - TITLE_BAR_HEIGHT;
    return glm::max(FitShapeInto({std::min(usable.w, FIRST_SIZE.x), height}), SMALLEST_SIZE);
}

bool DrawsInSoftware() {
    const std::string_view renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    constexpr std::array NAMES{"llvmpipe", "softpipe", "SwiftShader", "Software"};
    return std::ranges::any_of(NAMES, [&](const char* name) { return renderer.find(name) != std::string_view::npos; });
}

/// Left to itself, SDL falls back on a driver that draws nowhere, and the game would run unseen. This keeps SDL's own
/// order of the drivers that show a window, and tries Wayland only where there is one; SDL_VIDEODRIVER still chooses
/// any driver, as the tests do.
void UseOnlyDisplays() {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, std::getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
}

[[noreturn]] void FailToFindDisplay() {
    // A driver that the player chose, and that SDL cannot start, is the reason whatever the displays would say.
    if (const char* chosen = std::getenv("SDL_VIDEODRIVER"); chosen && *chosen && std::string_view(chosen) != "x11") {
        throw std::runtime_error(
            fmt::format("{} cannot open its window with the video driver that SDL_VIDEODRIVER={} "
                        "chooses: {}.",
                        Device::PRODUCT_NAME, chosen, SDL_GetError()));
    }
    std::string reason = "neither DISPLAY nor WAYLAND_DISPLAY is set";
    for (const char* variable : {"WAYLAND_DISPLAY", "DISPLAY"}) {
        if (const char* display = std::getenv(variable)) {
            reason = fmt::format("none answers at {}={}", variable, display);
        }
    }
    throw std::runtime_error(
        fmt::format("{} needs a display to open its window on, and {}.", Device::PRODUCT_NAME, reason));
}

[[noreturn]] void FailToOpen() {
    throw std::runtime_error(std::string("Cannot open a window with OpenGL ES 3.0: ") + SDL_GetError());
}

}  // namespace

Window& Window::Get() {
    static Window window;
    return window;
}

bool Window::Exists() {
    return s_Exists;
}

Window::Window() {
    const DisplayCall call;
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    UseOnlyDisplays();
    WatchForDisplayLoss();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        FailToFindDisplay();
    }
    const DisplaySetUp setUp;
    if (!Create(0)) {
        FailToOpen();
    }
    // Only a context can say who draws, and samples cannot be added to a window afterwards.
    m_IsSoftware = DrawsInSoftware();
    if (!m_IsSoftware && !Create(GPU_SAMPLES) && !Create(0)) {
        FailToOpen();
    }
    SDL_SetWindowMinimumSize(m_Window, SMALLEST_SIZE.x, SMALLEST_SIZE.y);
    s_Exists = true;
}

Window::~Window() {
    const DisplayCall call;
    s_Exists = false;
    Close();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool Window::Create(int samples) {
    Close();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 0 ? 1 : 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples);

    const glm::ivec2 size = FirstSize();
    m_Window =
        SDL_CreateWindow("", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                         SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    m_Context = m_Window ? SDL_GL_CreateContext(m_Window) : nullptr;
    return m_Context != nullptr;
}

void Window::Close() {
    if (m_Context) {
        SDL_GL_DeleteContext(std::exchange(m_Context, nullptr));
    }
    if (m_Window) {
        SDL_DestroyWindow(std::exchange(m_Window, nullptr));
    }
}

void Window::Show() {
    const DisplayCall call;
    SDL_ShowWindow(m_Window);
    // A software renderer agrees to wait, and then does not.
    m_WaitsForDisplay = SDL_GL_SetSwapInterval(1) == 0 && !m_IsSoftware;
}

void Window::SetTitle(const std::string& title) {
    const DisplayCall call;
    SDL_SetWindowTitle(m_Window, title.c_str());
}

void Window::SetIcon(const ImageData& icon) {
    const DisplayCall call;
    SDL_SetWindowIcon(m_Window, ToSurface(icon).get());
}

glm::ivec2 Window::pixelSize() const {
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(m_Window, &size.x, &size.y);
    return size;
}

glm::ivec4 Window::screenArea() const {
    const glm::ivec2 whole = pixelSize();
    const glm::ivec2 size = FitShapeInto(whole);
    return {(whole - size) / 2, size};
}

Vec2 Window::ToScreenPoint(int x, int y) const {
    glm::ivec2 points;
    SDL_GetWindowSize(m_Window, &points.x, &points.y);
    const Vec2 centreOfPoint = Vec2(x, points.y - 1 - y) + 0.5F;
    return centreOfPoint * Vec2(pixelSize()) / Vec2(points) - Vec2(screenArea());
}

void Window::Present() {
    const DisplayCall call;
    SDL_GL_SwapWindow(m_Window);
    // After a swap the driver asks the display about the window again (its size, a buffer to draw into) when it is
    // next drawn on. An empty clear asks now, inside this call, rather than in the middle of the next frame's drawing,
    // where a display that does not answer would hold the game with its state in hand.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glClear(0);
}

}  // namespace Zeb::Engine
