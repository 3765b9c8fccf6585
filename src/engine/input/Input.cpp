/*
 * Queues what is posted and hands it out frame by frame. BeginFrame clears the last frame's events
 * and edges, then moves events from the queue until one has to wait, applying each to the switches
 * that the polling methods read. Polled state therefore changes nowhere else.
 */
#include "engine/input/Input.h"

#include <array>
#include <deque>
#include <vector>

namespace Zeb::Engine {
namespace {

using Kind = InputEvent::Kind;

// Sizes the key table, so F6 has to stay the last key of the enum.
constexpr std::size_t KEY_COUNT = static_cast<std::size_t>(Key::F6) + 1;

struct Switch {
    bool down = false;
    bool pressed = false;
    bool released = false;

    void Set(bool nowDown) {
        // An auto-repeat stops here and gives no second press.
        if (nowDown == down) return;
        down = nowDown;
        (down ? pressed : released) = true;
    }
    bool held() const { return down || pressed; }
};

std::deque<InputEvent> s_Posted;
// Runs ahead with the posts, while s_Position follows the events that frames have taken.
Vec2 s_PostedPosition{};
std::vector<InputEvent> s_Events;
Vec2 s_Position{};
Switch s_Pointer;
std::array<Switch, KEY_COUNT> s_Keys;

Switch& StateOf(Key key) {
    return s_Keys[static_cast<std::size_t>(key)];
}

void Post(InputEvent event) {
    event.position = s_PostedPosition;
    s_Posted.push_back(std::move(event));
}

// Down, up, down, up posted together spread over two frames, one stroke in each. The queue stops
// at the first event that waits, so the order holds even for unrelated keys behind it.
bool MustWait(const InputEvent& event) {
    // Nothing follows a release, so the polled position is still the place where it happened.
    return s_Pointer.released || (event.kind == Kind::KeyDown && StateOf(event.key).released);
}

void Apply(const InputEvent& event) {
    s_Position = event.position;
    switch (event.kind) {
        case Kind::PointerDown: s_Pointer.Set(true); break;
        case Kind::PointerUp: s_Pointer.Set(false); break;
        case Kind::KeyDown: StateOf(event.key).Set(true); break;
        case Kind::KeyUp: StateOf(event.key).Set(false); break;
        case Kind::PointerCancel:
            // Set would record a release here, which reads as a click. A real release that still
            // arrives later finds the switch up and changes nothing.
            s_Pointer.down = false;
            for (Switch& key : s_Keys) key.down = false;
            break;
        default: break;
    }
}

}  // namespace

void Input::PostPointerMove(Vec2 position) {
    s_PostedPosition = position;
    Post({.kind = Kind::PointerMove});
}

void Input::PostPointerButton(bool down) {
    Post({.kind = down ? Kind::PointerDown : Kind::PointerUp});
}

void Input::PostWheel(float notches) {
    Post({.kind = Kind::Wheel, .wheel = notches});
}

void Input::PostKey(Key key, bool down) {
    Post({.kind = down ? Kind::KeyDown : Kind::KeyUp, .key = key});
}

void Input::PostText(std::string utf8) {
    Post({.kind = Kind::Text, .text = std::move(utf8)});
}

void Input::PostCancel() {
    Post({.kind = Kind::PointerCancel});
}

void Input::BeginFrame() {
    s_Events.clear();
    // Only what is down carries over; the edges last one frame.
    s_Pointer = {.down = s_Pointer.down};
    for (Switch& key : s_Keys) key = {.down = key.down};

    while (!s_Posted.empty() && !MustWait(s_Posted.front())) {
        Apply(s_Events.emplace_back(std::move(s_Posted.front())));
        s_Posted.pop_front();
    }
}

// The span holds until the next BeginFrame, which refills the vector.
std::span<const InputEvent> Input::events() {
    return s_Events;
}

Vec2 Input::pointerPosition() {
    return s_Position;
}

bool Input::IsPointerHeld() {
    return s_Pointer.held();
}

bool Input::WasPointerPressed() {
    return s_Pointer.pressed;
}

bool Input::WasPointerReleased() {
    return s_Pointer.released;
}

bool Input::IsKeyHeld(Key key) {
    return StateOf(key).held();
}

bool Input::WasKeyPressed(Key key) {
    return StateOf(key).pressed;
}

bool Input::WasKeyReleased(Key key) {
    return StateOf(key).released;
}

}  // namespace Zeb::Engine
