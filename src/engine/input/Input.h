#pragma once

#include <span>
#include <string>

#include "engine/system/Math.h"

namespace Zeb::Engine {

/// The keys that the engine tells apart. `Escape` is the back key.
enum class Key { Escape, Enter, Backspace, Delete, Left, Right, Home, End, F1, F2, F3, F4, F5, F6 };

/// One thing that the player did.
struct InputEvent {
    enum class Kind { PointerMove, PointerDown, PointerUp, PointerCancel, Wheel, KeyDown, KeyUp, Text };

    Kind kind = Kind::PointerMove;
    /// Where the pointer was, for every kind.
    Vec2 position{};
    /// Notches, positive when the wheel turns away from the player.
    float wheel = 0.0F;
    Key key = Key::Escape;
    std::string text;
};

/// The state of the pointer and the keys, which stands still for the length of a frame. Whoever has events, the window
/// or a test, posts them, and the next frame sees them. Positions are screen pixels from the bottom left.
class Input {
public:
    static void PostPointerMove(Vec2 position);
    /// The finger, or the mouse's first button, at the last posted position.
    static void PostPointerButton(bool down);
    static void PostWheel(float notches);
    /// Posting a key that is down already is its auto-repeat, which only input fields heed.
    static void PostKey(Key key, bool down);
    static void PostText(std::string utf8);
    /// Lets go of everything without a click, for when the releases will go to another window.
    static void PostCancel();

    /// Takes in what was posted. A frame takes at most one stroke of the pointer and of each key; the rest wait their
    /// turn, so that code which polls misses none.
    static void BeginFrame();
    /// This frame's events, in order.
    static std::span<const InputEvent> events();

    static Vec2 pointerPosition();
    /// Held is true in the frame of a press even when the release came in the same frame; so it is for keys.
    static bool IsPointerHeld();
    static bool WasPointerPressed();
    static bool WasPointerReleased();

    static bool IsKeyHeld(Key key);
    static bool WasKeyPressed(Key key);
    static bool WasKeyReleased(Key key);
};

}  // namespace Zeb::Engine
