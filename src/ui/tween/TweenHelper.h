#pragma once

#include <string>

#include "core/Run.h"
#include "engine/tween/Tween.h"

namespace Zeb::Engine {
class Image;
class SceneObject;
class Text;
class Transform;
}  // namespace Zeb::Engine

/// The small motions that the screens share, all in game time. The caller owns what it gets.
namespace Zeb::TweenHelper {

/// Types the text out. Gives an empty tween, and changes nothing, without a label or a text.
Tween DoText(Text* label, std::string text, float secondsPerCharacter);
/// Changes nothing: a timer to hang callbacks on.
Tween DoDelay(float duration);
/// Grows the image to its full size, rests, shrinks it away and then hands `flag` to the callback. Gives the growth.
Tween DoSpriteScale(Image* image, Run<bool> onFinish, bool flag);
/// Swells to `scale` and back, `loops` times.
Timeline DoScale(Transform& target, float scale, float duration, int loops);

/// An endless wiggle, in place of `previous`.
Timeline RotateAnim(SceneObject& object, const Timeline& previous);
/// An endless throb, in place of `previous`.
Timeline ScaleShakeAnim(SceneObject& object, const Timeline& previous);
/// Appends a button's dip to a new timeline.
void ScaleButtonAnim(SceneObject& object, const Timeline& timeline);

}  // namespace Zeb::TweenHelper
