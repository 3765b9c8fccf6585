#pragma once

#include <string>

#include "engine/render/DisplayLoss.h"
#include "engine/system/Math.h"

struct SDL_Window;

namespace Zeb::Engine {

struct ImageData;

/// The one window and its OpenGL ES context. It stays hidden until shown, which is how tests and tools draw.
class Window {
public:
    /// Opens the window at first use. Throws when the machine has no way to draw.
    static Window& Get();
    static bool Exists();

    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    void Show();
    void SetTitle(const std::string& title);
    void SetIcon(const ImageData& icon);

    /// Whether the processor does the drawing, in which case antialiasing and finer filtering are left out.
    bool isSoftware() const { return m_IsSoftware; }

    /// Whether Present waits for the display's next refresh.
    bool waitsForDisplay() const { return m_WaitsForDisplay; }

    glm::ivec2 pixelSize() const;
    /// The largest portrait rectangle that fits, in pixels from the bottom left: x, y, width, height.
    glm::ivec4 screenArea() const;
    /// From a place in the window, as pointer events give it, to a point of the screen area.
    Vec2 ToScreenPoint(int x, int y) const;

    void Present();

    /// From now on, losing the display or the window calls `lost`, which ends the process: see WatchWindowForLoss.
    /// Before that, losing the display ends the process with a sentence, and each call that may wait on the display
    /// is a DisplayCall.
    void ReportLossTo(DisplayLost lost) { WatchWindowForLoss(m_Window, lost); }

private:
    Window();
    ~Window();

    bool Create(int samples);
    void Close();

    SDL_Window* m_Window = nullptr;
    void* m_Context = nullptr;
    bool m_IsSoftware = false;
    bool m_WaitsForDisplay = false;
};

}  // namespace Zeb::Engine
