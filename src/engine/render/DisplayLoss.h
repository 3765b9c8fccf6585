#pragma once

#include <chrono>
#include <string>
#include <string_view>

struct SDL_Window;

namespace Zeb::Engine {

/// Told why, from inside whichever call found out, when the display or the window is gone for good; the game's state
/// is the caller's again by then (see DisplayCall). Any further call into SDL, OpenGL or the display would fail or
/// wait on a dead connection, so it must end the process itself.
using DisplayLost = void (*)(std::string_view why);

/// Left alone, the X library ends the process on the spot, with its own text, when its connection closes (the server
/// ended, or killed the game as a user's kill tool does) and when a request fails. From this call on, which comes
/// before the first connection, a closed connection ends the game with one sentence and a failing status: before a
/// window is watched there is nothing to save yet. Other failures stay with the handler that was there before.
void WatchForDisplayLoss();

/// From now on losing the display goes to `lost`, and so does losing `window`, when a request on it fails or another
/// client destroys it. On other displays this does nothing. `lost` is called once: a window that keeps failing while
/// the game quits is not reported again.
void WatchWindowForLoss(SDL_Window* window, DisplayLost lost);

/// Made once SDL has connected, and kept while the window and its context are made. A driver that finds its
/// connection closed then may crash on the reply it did not get rather than say so: a crash while the display is gone
/// is that loss, told as any other before a window is watched. Any other crash takes its course.
class DisplaySetUp {
public:
    DisplaySetUp();
    DisplaySetUp(const DisplaySetUp&) = delete;
    DisplaySetUp& operator=(const DisplaySetUp&) = delete;
    ~DisplaySetUp();

private:
    /// A connection of its own, which a handler of the crash may ask whether the server is still there.
    void* m_Watch = nullptr;
};

/// Marks a call into the display (window creation, an event poll, a swap), which a frozen display server may hold
/// up for good. The game's state belongs to the thread that runs the game, but for the time it spends in such a call:
/// then another thread may take it (Seize), save and end the process, and the game's thread never comes out of the
/// call to find its state changed.
class DisplayCall {
public:
    DisplayCall();
    DisplayCall(const DisplayCall&) = delete;
    DisplayCall& operator=(const DisplayCall&) = delete;
    ~DisplayCall();

    /// The calling thread runs the game from now on, and holds its state but for display calls.
    static void RunTheGameHere();
    /// For another thread: waits up to `limit` for the game's thread to be in a display call, and then holds the state
    /// for good. False when the limit passed first.
    static bool Seize(std::chrono::milliseconds limit);
    /// For code that runs on the game's thread inside a display call, such as a report that the display is lost:
    /// takes the state back first, and waits for ever if it has been seized.
    static void Reclaim();

private:
    bool m_LetGo = false;
};

}  // namespace Zeb::Engine
