#pragma once

#include <string>

#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "support/Testing.h"

// A player's hands. Everything goes through Input, as the window's events do, so a widget that is covered, masked or
// off the screen is missed. Each call runs the frames that it takes. Points and distances are screen pixels.

namespace Zeb::Testing {

/// The middle of a widget on the screen.
Vec2 CenterOf(const SceneObject& widget);
/// Whether a tap on the widget's middle would hit it or something below it.
bool IsReachable(const SceneObject& widget);

void PressAt(Vec2 point);
/// In even steps, one a frame.
void MovePointerTo(Vec2 point, int frames = 1);
void ReleasePointer();

void TapAt(Vec2 point);
void Tap(const SceneObject& widget);
/// Rests before it lets go, so a list does not coast on.
void Drag(const SceneObject& widget, Vec2 by);
/// Lets go at full speed.
void Flick(const SceneObject& widget, Vec2 by);
/// Positive notches scroll towards the top.
void TurnWheel(const SceneObject& widget, float notches);

void TapKey(Key key);
void TypeText(std::string text);

}  // namespace Zeb::Testing
