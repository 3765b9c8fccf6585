#pragma once

#include "engine/system/Math.h"

namespace Zeb::Engine {

/// What the pointer did. Positions are screen pixels from the bottom left.
struct PointerEvent {
    Vec2 position{};
    Vec2 pressPosition{};
    /// Notches, positive when the wheel turns away from the player.
    float wheel = 0;
};

// A component takes pointer events by also deriving from some of these. An event goes to the nearest object, from the
// graphic that was hit upwards, that has an enabled component of its kind, and there to every such component.

class PressHandler {
public:
    virtual void OnPointerDown(const PointerEvent& /*event*/) {}
    /// Also when the press turns into another object's drag, or is cancelled.
    virtual void OnPointerUp(const PointerEvent& /*event*/) {}

protected:
    ~PressHandler() = default;
};

class ClickHandler {
public:
    /// The pointer went down and up on this object, with no drag in between.
    virtual void OnPointerClick(const PointerEvent& event) = 0;

protected:
    ~ClickHandler() = default;
};

class DragHandler {
public:
    /// The pointer went down, and may or may not go on to drag.
    virtual void OnGrab(const PointerEvent& /*event*/) {}
    virtual void OnBeginDrag(const PointerEvent& /*event*/) {}
    virtual void OnDrag(const PointerEvent& /*event*/) {}
    virtual void OnEndDrag(const PointerEvent& /*event*/) {}

protected:
    ~DragHandler() = default;
};

class WheelHandler {
public:
    virtual void OnWheel(const PointerEvent& event) = 0;

protected:
    ~WheelHandler() = default;
};

}  // namespace Zeb::Engine
