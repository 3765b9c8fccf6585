#pragma once

namespace Zeb::Engine {

/// One turn of the engine, and the notices that come between turns. Whoever owns the loop calls these: the window,
/// or a test.
class Frame {
public:
    static void Run();

    /// Each tells the components only of a change.
    static void SetPaused(bool paused);
    static void SetFocused(bool focused);
    static bool isPaused();

    /// Gives the quit notice, then destroys the scene.
    static void Quit();
};

}  // namespace Zeb::Engine
