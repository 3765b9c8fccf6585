#pragma once

#include <functional>
#include <type_traits>

#include "engine/system/Math.h"
#include "engine/tween/Tween.h"

namespace Zeb::Engine {
class Transform;

enum class Axis { X, Y, Z };
}  // namespace Zeb::Engine

/// Makes tweens. Each plays at once, in game time, reads its start value when it first runs, and dies quietly with its
/// target. Angles are Euler angles in degrees.
namespace Zeb::Engine::Tweens {

/// What can be tweened. An int is rounded to the nearest.
template <class T>
concept Blendable = std::is_same_v<T, int> || std::is_same_v<T, float> || std::is_same_v<T, Vec2> ||
                    std::is_same_v<T, Vec3> || std::is_same_v<T, Vec4> || std::is_same_v<T, Color>;

template <class T>
using Reader = std::type_identity_t<std::function<T()>>;
template <class T>
using Writer = std::type_identity_t<std::function<void(T)>>;

/// Takes any value from what it is to `to`. The target is whatever the two functions touch; null for nothing mortal.
template <Blendable T>
Tween Value(Trackable* target, Reader<T> read, Writer<T> write, T to, float seconds);

/// Hands `write` the values between two known ones.
template <Blendable T>
Tween Between(Trackable* target, T from, T to, float seconds, Writer<T> write);

/// `Tweens::Property(group, &CanvasGroup::alpha, &CanvasGroup::SetAlpha, 1.0F, 3)`
template <class Target, class Getter, class Setter, Blendable T>
Tween Property(Target& target, Getter getter, Setter setter, T to, float seconds) {
    const auto read = [&target, getter] { return (target.*getter)(); };
    const auto write = [&target, setter](T value) { (target.*setter)(value); };
    return Value(&target, read, write, to, seconds);
}

Tween Move(Transform& transform, Vec3 to, float seconds);
Tween MoveLocal(Transform& transform, Vec3 to, float seconds);
/// These three move along one axis, and leave the others to whoever else moves the object.
Tween Move(Transform& transform, Axis axis, float to, float seconds);
Tween MoveBy(Transform& transform, Axis axis, float distance, float seconds);
Tween MoveLocalBy(Transform& transform, Axis axis, float distance, float seconds);

Tween Scale(Transform& transform, Vec3 to, float seconds);
Tween Scale(Transform& transform, float to, float seconds);
Tween Scale(Transform& transform, Axis axis, float to, float seconds);

/// Turns each angle from where it stands, counted in [0, 360), to its target; a turn of more than half a circle is made
/// one circle shorter. So any target within a circle is reached the short way, and one far beyond still spins.
Tween Rotate(Transform& transform, Vec3 to, float seconds);
Tween RotateLocal(Transform& transform, Vec3 to, float seconds);
/// Adds the whole turn, about the object's own axes, to its local rotation.
Tween Spin(Transform& transform, Vec3 turn, float seconds);

/// Changes nothing: a timer to hang callbacks on.
Tween Wait(float seconds);
Timeline NewTimeline();

/// Kills the target's tweens, and every timeline that holds one. Moves, scales and turns belong to the Transform.
void KillAllOf(const Trackable* target);
void KillAll();
/// Living tweens; a timeline counts as one.
int Count();

/// A step of the frame. Tweens advance in the order they were made; one made by a callback waits for the next frame.
void Update();

}  // namespace Zeb::Engine::Tweens
