#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Zeb::Engine {

/// The game in its window: the main loop, which turns what the desktop reports into input and notices.
class Application {
public:
    static constexpr int DEFAULT_FRAME_RATE = 60;

    /// Opens the window, calls `start` to fill the scene, and runs frames until the window is closed, the process is
    /// told to end or Quit is called. Then gives the quit notice. `icon` names a texture among the built-in assets.
    /// A termination signal that a display call holds up (a display that does not answer) is taken by a thread of its
    /// own, which gives the quit notice and ends the process.
    static void Run(std::string_view icon, const std::function<void()>& start);

    /// Ends the loop after this frame.
    static void Quit();
    /// Why Run ended after Abort. The log has already said it, on the standard error too.
    struct Aborted : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    /// Logs why the game cannot go on, and ends the loop; Run then throws Aborted with that reason.
    static void Abort(std::string reason);
    /// For other owners of a loop, such as tests.
    static bool isQuitRequested();

    /// The pace where the display does not set it. Zero or less stands for the default.
    static int targetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);
};

}  // namespace Zeb::Engine
