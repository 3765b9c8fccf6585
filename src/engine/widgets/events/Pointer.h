#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/widgets/events/PointerEvent.h"

namespace Zeb::Engine {

/// One touch of the screen, wherever it was.
struct Gesture {
    Vec2 position{};
    Vec2 startPosition{};
    /// Whether it began or ended on a widget that takes the pointer, judged before any click changed the screen.
    bool isOverUI = false;
};

/// Turns the frame's input into the widgets' pointer events.
namespace Pointer {

/// Raised at every release, after the widgets have had their events.
Callback<const Gesture&>& onTouchUp();
bool IsOverUI(Vec2 screenPoint);

/// Hand an event to the object's own handlers, as if the pointer had caused it.
void SendDown(SceneObject& object, const PointerEvent& event = {});
void SendUp(SceneObject& object, const PointerEvent& event = {});
void SendClick(SceneObject& object, const PointerEvent& event = {});

/// A step of the frame, after Input::BeginFrame.
void Dispatch();

}  // namespace Pointer
}  // namespace Zeb::Engine
