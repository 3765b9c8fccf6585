#pragma once

#include "engine/system/Callback.h"

namespace Zeb::Engine {

enum class Drawing { Off, ToWindow };

/// One turn of the engine, and the notices that come between turns. Whoever owns the loop calls these: the window,
/// or a test.
class Frame {
public:
    static void Run(Drawing drawing = Drawing::Off);

    /// Each tells the components only of a change.
    static void SetPaused(bool paused);
    static void SetFocused(bool focused);
    /// Also true while a PauseHold has taken effect.
    static bool isPaused();

    /// Gives the quit notice, then destroys the scene.
    static void Quit();
    /// Gives the quit notice and keeps the preferences, and touches nothing that draws or plays: for an owner that
    /// has lost the display and ends the process straight after. Safe from within a frame, and from another thread
    /// while the game's own is held in a DisplayCall.
    static void NotifyQuit();
};

/// Holds the game paused for as long as it lives, as a full-screen ad does on a phone. The pause and resume notices
/// come at the start of the next frame. In between, game time stands still and no hook, tween or task runs; widgets
/// are still drawn and take input, so the holder should cover the game with its own.
class PauseHold {
public:
    /// `onFrame` is called in every held frame, and may end the hold. It has Clock::realTime to go by.
    explicit PauseHold(Callback<> onFrame);
    PauseHold(const PauseHold&) = delete;
    PauseHold& operator=(const PauseHold&) = delete;
    ~PauseHold();

private:
    friend class Frame;

    Callback<> m_OnFrame;
};

}  // namespace Zeb::Engine
