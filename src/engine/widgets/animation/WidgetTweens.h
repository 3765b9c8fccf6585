#pragma once

#include <string>

#include "engine/tween/Tweens.h"

namespace Zeb::Engine {
class CanvasGroup;
class Graphic;
class Image;
class RectTransform;
class Text;
}  // namespace Zeb::Engine

/// The tweens of widgets. Each belongs to the component it is given.
namespace Zeb::Engine::Tweens {

Tween MoveAnchored(RectTransform& widget, Vec2 to, float seconds);
Tween Resize(RectTransform& widget, Vec2 sizeDelta, float seconds);
Tween Fade(Graphic& graphic, float alpha, float seconds);
Tween Fade(CanvasGroup& group, float alpha, float seconds);
Tween Tint(Graphic& graphic, Color color, float seconds);
Tween Fill(Image& image, float amount, float seconds);
/// Shows more and more of the text, from nothing to all of it, never half a character or half a tag.
Tween Type(Text& label, std::string text, float seconds);

}  // namespace Zeb::Engine::Tweens
